#include "pages/missing_fonts_notice.h"

#include "render/missing_fonts.h"
#include "wizard/message_box.h"

#include <set>
#include <string>

void TellMissingFonts(const CFontPool& fonts, QWidget* owner)
{
    // The pool is loaded again on every visit of the layout page; a font is named once.
    static std::set<std::string> told;
    std::string text;
    for (const MissingFont& missing : MissingPoolFonts(fonts)) {
        const std::string message = MissingFontMessage(missing);
        if (told.insert(message).second)
            text += (text.empty() ? "" : "\n\n") + message;
    }
    if (!text.empty())
        ShowMessageLater(owner, text);
}
