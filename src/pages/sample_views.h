#pragma once
// The samples of the layout and font pages, plugged into their picture controls: the Orvanel
// sample (on both pages), the Zolvi layout sample (in fixed faces) and the Zolvi font sample (in
// the design's faces).
void RegisterSampleViews();
