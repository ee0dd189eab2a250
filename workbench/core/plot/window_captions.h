// The captions of plot and text output windows and what they tell: the file a window was
// saved to and the prefix of an export.
#pragma once

#include <QString>

namespace brixview::core {

// The caption of a window saved to file: "Plot - " + file, "Text - " + file.
QString SavedPlotCaption(const QString& file);
QString SavedTextCaption(const QString& file);

// The file a plot or text window was saved to: the caption from its eighth character when its
// sixth is "-" ("Plot - " + file); empty for a window not saved yet.
QString SavedFileOf(const QString& caption);

// The caption of the text output of a plot: "Text " + the plot caption from its sixth
// character, with plotCount put in front when the plot was saved ("Plot - " + file gives
// "Text " + plotCount + "- " + file).
QString TextWindowCaption(const QString& plotCaption, int plotCount);

// The export prefix offered for a plot: its caption from two characters after the first "-"
// (the table's name or path for "Plot " + number + " - " + name).
QString ExportPrefix(const QString& plotCaption);

}  // namespace brixview::core
