#pragma once
// The ring every owner-drawn control draws around itself while it has the keyboard focus: a dark
// blue band with a white line inside it, seen on the cream page, on black and on any colour face.
#include <QPainter>
#include <QRect>

void DrawFocusRing(QPainter& painter, const QRect& area);
