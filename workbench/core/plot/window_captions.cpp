// The captions of plot and text output windows and what they tell.
#include "workbench/core/plot/window_captions.h"

namespace brixview::core {

namespace {

// "Plot - " and "Text - " both have their "-" as the sixth character.
bool IsSavedCaption(const QString& caption) {
  return caption.size() > 5 && caption[5] == u'-';
}

}  // namespace

QString SavedPlotCaption(const QString& file) {
  return QStringLiteral("Plot - ") + file;
}

QString SavedTextCaption(const QString& file) {
  return QStringLiteral("Text - ") + file;
}

QString SavedFileOf(const QString& caption) {
  return IsSavedCaption(caption) ? caption.mid(7) : QString();
}

QString TextWindowCaption(const QString& plotCaption, int plotCount) {
  const QString number = IsSavedCaption(plotCaption) ? QString::number(plotCount) : QString();
  return QStringLiteral("Text ") + number + plotCaption.mid(5);
}

QString ExportPrefix(const QString& plotCaption) {
  const qsizetype dash = plotCaption.indexOf(u'-');
  return dash < 0 ? QString() : plotCaption.mid(dash + 2);
}

}  // namespace brixview::core
