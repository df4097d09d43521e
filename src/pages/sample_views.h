#pragma once
// The samples of the layout and font pages, given to their picture controls: the Orvanel sample
// (on both pages), the Zolvi layout sample (in fixed faces) and the Zolvi font sample (in the
// design's faces).
class CWizardPageDlg;

// Gives each sample control `page` holds the view of the page's design.
void SetSampleViews(CWizardPageDlg& page);
