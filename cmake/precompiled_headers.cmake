# Precompiled headers: most of a GUI source's compile time goes to parsing the same Qt and
# standard headers, so each target parses them once. VELMARO_PCH=OFF builds without them, which
# shows an include a file forgot.
option(VELMARO_PCH "Precompile the common Qt, GoogleTest and standard headers" ON)

set(VELMARO_PCH_STD <algorithm> <filesystem> <functional> <map> <memory> <optional> <string> <vector>)
set(VELMARO_PCH_QT_CORE ${VELMARO_PCH_STD} <QString> <QStringList>)
set(VELMARO_PCH_QT_GUI ${VELMARO_PCH_QT_CORE} <QColor> <QFont> <QImage> <QPainter>)
set(VELMARO_PCH_QT_WIDGETS ${VELMARO_PCH_QT_GUI} <QApplication> <QDialog> <QLineEdit> <QMessageBox> <QPushButton>
    <QWidget>)

# velmaro_precompile(TARGET LEVEL [HEADER...]): the headers of LEVEL (STD, QT_CORE, QT_GUI or
# QT_WIDGETS: what the target may include) and any more headers given. Precompiling the Qt Widgets
# set costs about what it saves on five sources, so a target of fewer than eight goes without.
function(velmaro_precompile target level)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(VELMARO_PCH AND count GREATER_EQUAL 8)
    target_precompile_headers(${target} PRIVATE ${VELMARO_PCH_${level}} ${ARGN})
  endif()
endfunction()
