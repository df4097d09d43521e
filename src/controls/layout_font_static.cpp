/*
 * Loading a picture builds a scaled background and an equally sized memory image at the screen's
 * pixel ratio, then resizes the control to the picture's proportions. Each paint clears the memory
 * image, lays the background on it, lets the view's draw callback add to it and copies the result
 * to the window, stretched or bordered according to the view's copy mode and the display flag. A
 * left click goes as a point to the hit-test callback.
 */
#include "controls/layout_font_static.h"

#include "controls/control_accessibility.h"
#include "controls/picture_file.h"
#include "platform/mul_div.h"
#include "res/artwork.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CLayoutFontStatic::CLayoutFontStatic(int controlId, QWidget* parent) : QWidget(parent), m_nControlId(controlId)
{
    setObjectName(QString::number(controlId));
    InstallControlAccessibility();
}

void CLayoutFontStatic::LoadPicture(int resourceId)
{
    DropPictures();
    if (resourceId)
        BuildPictures(Artwork(resourceId));
    update();
}

bool CLayoutFontStatic::LoadPicture(const QString& file)
{
    DropPictures();
    const QImage picture = ReadPictureFile(file);
    BuildPictures(picture);
    update();
    return !picture.isNull();
}

void CLayoutFontStatic::LoadPicture(const QImage& picture)
{
    DropPictures();
    BuildPictures(picture);
    update();
}

void CLayoutFontStatic::SetDisplayFlag(bool on)
{
    m_bDisplay = on;
    update();
}

void CLayoutFontStatic::DropPictures()
{
    m_source = QImage();
    m_background = QImage();
    m_memory = QImage();
    m_pictureSize = QSize();
}

QSize CLayoutFontStatic::MemorySize() const { return m_memory.deviceIndependentSize().toSize(); }

// The pictures are kept at the device's resolution, so views stay sharp on dense screens.
void CLayoutFontStatic::BuildPictures(const QImage& picture)
{
    if (picture.isNull())
        return;
    m_source = picture;
    m_pictureSize = picture.size();
    const qreal ratio = devicePixelRatioF();
    // Picture dots at 150 per inch become logical pixels: 300 dots wide at 96 dpi give 192, and at
    // pixel ratio 2 the device images are 384 wide.
    const QSize logical(MulDiv(picture.width(), logicalDpiX(), 150), MulDiv(picture.height(), logicalDpiY(), 150));
    const QSize device = (QSizeF(logical) * ratio).toSize();
    m_background = picture.convertToFormat(QImage::Format_RGB32)
                       .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_background.setDevicePixelRatio(ratio);
    m_memory = QImage(device, QImage::Format_RGB32);
    m_memory.setDevicePixelRatio(ratio);
    TakePictureProportions();
}

void CLayoutFontStatic::TakePictureProportions()
{
    // m_place is taken only once, so each later picture is fitted to the original place, not to
    // the previous result.
    if (m_place.isNull())
        m_place = geometry();
    const int width = static_cast<int>(std::lround(double(m_place.height()) * m_pictureSize.width() / m_pictureSize.height()));
    // Height and horizontal centre stay: a place of 200×100 at x 0 with a 300×200 picture becomes
    // 150 wide at x 25.
    setGeometry(m_place.x() + (m_place.width() - width) / 2, m_place.y(), width, m_place.height());
}

void CLayoutFontStatic::paintEvent(QPaintEvent*)
{
    if (m_background.isNull())
        return;
    // When the window now has another pixel ratio, for example on another screen, both images are
    // rebuilt from m_source.
    if (!qFuzzyCompare(m_memory.devicePixelRatio(), devicePixelRatioF()))
        BuildPictures(QImage(m_source));
    const LayoutView& view = m_view;
    m_memory.fill(Qt::white);
    {
        QPainter memory(&m_memory);
        memory.drawImage(0, 0, m_background);
        if (view.draw)
            view.draw(memory, ViewFrame{m_nControlId, m_pictureSize, MemorySize(), size(), m_bDisplay});
    }
    QPainter window(this);
    // Stretched, the memory image covers the whole control; otherwise it is drawn at its own size
    // on white, with a 1-pixel border when the view asks for one and the flag is set.
    if (view.copy == ViewCopy::StretchWhenFlagged && m_bDisplay) {
        window.setRenderHint(QPainter::SmoothPixmapTransform);
        window.drawImage(rect(), m_memory);
        return;
    }
    window.fillRect(rect(), Qt::white);
    window.drawImage(0, 0, m_memory);
    if (view.copy == ViewCopy::BorderWhenFlagged && m_bDisplay) {
        window.setPen(QPen(Qt::black, 1));
        window.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CLayoutFontStatic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_hitTest)
        m_hitTest(event->position().toPoint());
    QWidget::mousePressEvent(event);
}
