/*
 * Shows one picture from the artwork resources or from a file, drawn at its own size from the
 * top-left corner, or stretched smoothly over the control when the display flag is set. Loading
 * from one source clears the other's record. Resource 0 or an unreadable file leaves the control
 * blank.
 */
#include "controls/image_font_static.h"

#include "controls/control_accessibility.h"
#include "controls/picture_file.h"
#include "res/artwork.h"

#include <QPainter>

CImageFontStatic::CImageFontStatic(QWidget* parent) : QWidget(parent) { InstallControlAccessibility(); }

void CImageFontStatic::LoadResource(int id)
{
    m_nResource = id;
    m_strFile.clear();
    m_picture = id ? Artwork(id) : QImage();
    // Banners and captions read as the wording they show.
    setAccessibleName(ArtworkName(id));
    update();
}

bool CImageFontStatic::LoadFile(const QString& path)
{
    m_nResource = 0;
    m_strFile = path;
    m_picture = ReadPictureFile(path);
    update();
    return !m_picture.isNull();
}

void CImageFontStatic::SetDisplayFlag(bool on)
{
    m_bDisplay = on;
    update();
}

void CImageFontStatic::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_bDisplay) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}
