// The files of a plot: save formats and the export of a run's results.
#include "workbench/core/plot/plot_export.h"

#include <QFileInfo>

#include "workbench/core/files/text_files.h"
#include "workbench/core/run/fit_reports.h"
#include "workbench/core/run/reports.h"
#include "workbench/core/run/run_driver.h"

namespace brixview::core {

namespace {

// One row of the format table: the enum value, its extension without the dot, and the filter text
// shown in the save dialog.
struct FormatEntry {
  PlotFileFormat format;
  const char* extension;
  const char* filter;
};

// The order matters. PlotSaveFilters lists the filters in this order, and ResolvePlotSave appends
// the first entry's extension while pairing it with Bmp, so the first row must stay the bitmap.
constexpr FormatEntry kFormats[] = {
    {PlotFileFormat::Bmp, "bmp", "Bitmap Files (*.bmp)"},
    {PlotFileFormat::Png, "png", "PNG Images (*.png)"},
    {PlotFileFormat::Svg, "svg", "SVG Drawings (*.svg)"},
    {PlotFileFormat::Pdf, "pdf", "PDF Documents (*.pdf)"},
};

// A linear, case-insensitive scan; an empty or unknown extension matches no row and gives null.
const FormatEntry* EntryOfExtension(const QString& extension) {
  for (const FormatEntry& entry : kFormats)
    if (extension.compare(QLatin1String(entry.extension), Qt::CaseInsensitive) == 0) return &entry;
  return nullptr;
}

}  // namespace

std::optional<PlotFileFormat> PlotFormatOfExtension(const QString& extension) {
  if (const FormatEntry* entry = EntryOfExtension(extension)) return entry->format;
  return std::nullopt;
}

// A format with no row gives an empty string.
QString PlotFileExtension(PlotFileFormat format) {
  for (const FormatEntry& entry : kFormats)
    if (entry.format == format) return QLatin1String(entry.extension);
  return {};
}

QStringList PlotSaveFilters() {
  QStringList filters;
  for (const FormatEntry& entry : kFormats) filters.append(QLatin1String(entry.filter));
  filters.append(QStringLiteral("All Files (*)"));
  return filters;
}

// QFileInfo::suffix is the text after the last dot of the file name. For example, "plot.PNG" keeps
// its path as Png, and "plot" becomes "plot.bmp". "plot." has an empty suffix but ends in a dot,
// so it stays "plot." as a bitmap, and "plot.jpg" stays as it is, as a bitmap.
PlotFileTarget ResolvePlotSave(const QString& path) {
  const QString extension = QFileInfo(path).suffix();
  if (const FormatEntry* named = EntryOfExtension(extension)) return {path, named->format};
  if (extension.isEmpty() && !path.endsWith(u'.'))
    return {path + u'.' + QLatin1String(kFormats[0].extension), PlotFileFormat::Bmp};
  return {path, PlotFileFormat::Bmp};
}

// Joins the run's text report with the worst-fit lines; run.output is dereferenced, so it must be
// set.
QStringList RunTextReport(const RunResult& run) {
  return TextReport(*run.output, run.input.observationNames, run.input.variableNames) +
         WorstFitReport(run);
}

// Calls picture once per listed format, just before writing its file; a format listed twice writes
// the same file twice.
void ExportPresentation(const QString& prefix, const QList<PlotFileFormat>& formats,
                        const PictureSource& picture, const QStringList& textReport) {
  for (const PlotFileFormat format : formats)
    WriteWholeFile(prefix + u'.' + PlotFileExtension(format), picture(format));
  SaveReport(textReport, prefix, QStringLiteral(".txt"));
}

void ExportOutput(const RunResult& run, const QString& prefix, bool onlyMachineReadable,
                  const BitmapSource& bitmap, const QStringList& textReport) {
  // The bitmap source is wrapped as a picture source that ignores the format, since only Bmp is
  // asked for; the machine-readable files follow in every case.
  if (!onlyMachineReadable)
    ExportPresentation(
        prefix, {PlotFileFormat::Bmp}, [&bitmap](PlotFileFormat) { return bitmap(); }, textReport);
  ExportMachineReadable(run, prefix);
}

}  // namespace brixview::core
