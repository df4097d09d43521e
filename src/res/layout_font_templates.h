#pragma once
// The templates of the layout and font pages of both kinds and of the colour and typeface
// dialogs.
#include "res/dialog_template.h"

#include <vector>

void AddLayoutFontTemplates(std::vector<DialogTemplate>& templates);
