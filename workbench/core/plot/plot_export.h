// The files of a plot: the formats it is saved in, and the export of a run's results as
// prefix + ".bmp", ".txt", ".obs", ".var", ".coa".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QList>
#include <functional>
#include <optional>

namespace brixview::core {

struct RunResult;

enum class PlotFileFormat { Bmp, Png, Svg, Pdf };

struct PlotFileTarget {
  QString path;
  PlotFileFormat format = PlotFileFormat::Bmp;
};

// The format named by a file extension without its dot ("bmp", "png", "svg" or "pdf", in any
// case); none for another name.
std::optional<PlotFileFormat> PlotFormatOfExtension(const QString& extension);
// The extension of a format's files, without its dot: "bmp", "png", "svg" or "pdf".
QString PlotFileExtension(PlotFileFormat format);

// The filters of the save plot dialog, the bitmap first (its default), "All Files" last.
QStringList PlotSaveFilters();

// Where and how a plot is saved: a name ending in .bmp, .png, .svg or .pdf (any case) in that
// format; a name without an extension as a bitmap with ".bmp" added; any other name as it is,
// as a bitmap.
PlotFileTarget ResolvePlotSave(const QString& path);

// The text report of a run's result with its names, and the observations that fit worst.
QStringList RunTextReport(const RunResult& run);

// The plot as the bytes of a bitmap file, rendered only when an export needs it.
using BitmapSource = std::function<QByteArray()>;
// The plot as the bytes of a file of a format, drawn only when a file needs it.
using PictureSource = std::function<QByteArray(PlotFileFormat)>;

// Writes the plot to prefix + "." + the extension of each format in turn, then prefix + ".txt"
// (the text report).
void ExportPresentation(const QString& prefix, const QList<PlotFileFormat>& formats,
                        const PictureSource& picture, const QStringList& textReport);

// The export of a plot: ExportPresentation as a bitmap unless onlyMachineReadable, then the
// ".obs", ".var", ".coa" and ".map.csv" files. A file that cannot be written raises EBrixError;
// the files written before it stay.
void ExportOutput(const RunResult& run, const QString& prefix, bool onlyMachineReadable,
                  const BitmapSource& bitmap, const QStringList& textReport);

}  // namespace brixview::core
