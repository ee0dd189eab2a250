// The file dialogs of the workbench: titles, filters and default extensions.
#pragma once

#include <QString>
#include <QStringList>

#include "workbench/core/files/table_format.h"
#include "workbench/core/plot/plot_export.h"

namespace brixview::ui {

struct FileDialogSetup {
  QString title;  // empty: the platform's own title ("Open", "Save As")
  QStringList filters;
  // Save dialogs: added to a name typed without an extension while the chosen filter names
  // every file; a filter of one kind of file adds its own (core::DefaultSuffixOf).
  QString defaultSuffix;
};

// "All files" is "*" here: "*.*" would leave out the many names without a dot.
inline const FileDialogSetup kOpenTableDialog{
    {}, core::kTableFileFilters.split(QStringLiteral(";;")), {}};
inline const FileDialogSetup kSaveTableDialog{
    {},
    {core::kDataTablesFilter, core::kSeparatedFilter, QStringLiteral("All File (*)")},
    QStringLiteral("tbl")};
// The bitmap first, then the other formats a plot is saved in.
inline const FileDialogSetup kSavePlotDialog{QStringLiteral("Save Plot As"),
                                             core::PlotSaveFilters(), QStringLiteral("bmp")};
inline const FileDialogSetup kSaveTextDialog{
    {},
    {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")},
    QStringLiteral("txt")};

}  // namespace brixview::ui
