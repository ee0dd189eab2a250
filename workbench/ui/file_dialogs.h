// The file dialogs of the workbench: titles, filters and default extensions.
#pragma once

#include <QString>
#include <QStringList>

#include "workbench/core/plot_export.h"

namespace brixview::ui {

struct FileDialogSpec {
  QString title;  // empty: the platform's own title ("Open", "Save As")
  QStringList filters;
  // Added to a typed name without an extension (save dialogs); a selected filter of one
  // extension adds its own instead.
  QString defaultSuffix;
};

// "All files" is "*" here: "*.*" would leave out the many names without a dot.
inline const FileDialogSpec kOpenTableDialog{
    {}, {QStringLiteral("Data Tables (*.tbl)"), QStringLiteral("All files (*)")}, {}};
inline const FileDialogSpec kSaveTableDialog{
    {}, {QStringLiteral("Data Tables (*.tbl)"), QStringLiteral("All File (*)")},
    QStringLiteral("tbl")};
// The bitmap first, then the other formats a plot is saved in.
inline const FileDialogSpec kSavePlotDialog{QStringLiteral("Save Plot As"),
                                            core::PlotSaveFilters(), QStringLiteral("bmp")};
inline const FileDialogSpec kSaveTextDialog{
    {}, {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")},
    QStringLiteral("txt")};

}  // namespace brixview::ui
