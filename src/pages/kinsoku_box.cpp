#include "pages/kinsoku_box.h"

#include "res/look.h"
#include "text/line_break_setting.h"

#include <QCheckBox>

#include <algorithm>

namespace {
constexpr int kCheckPixels = 11;
}  // namespace

void SetUpKinsokuBox(QCheckBox* box, std::function<void()> changed)
{
    box->setFont(CaptionFont(kCheckPixels, 700));
    // The whole caption shows in any font the system substitutes; the box never gets narrower.
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    QObject::connect(box, &QCheckBox::clicked, box, [changed = std::move(changed)](bool on) {
        SetUserLineBreaks(on ? LineBreaks::kKinsoku : LineBreaks::kPlain);
        changed();
    });
}

void ShowKinsokuChoice(QCheckBox* box) { box->setChecked(UserLineBreaks() == LineBreaks::kKinsoku); }
