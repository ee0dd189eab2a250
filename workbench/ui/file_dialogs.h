// The file dialogs of the workbench: titles, filters and default extensions.
#pragma once

#include <QString>
#include <QStringList>

namespace brixview::ui {

struct FileDialogSpec {
  QString title;  // empty: the platform's own title ("Open", "Save As")
  QStringList filters;
  QString defaultSuffix;  // added to a typed name without an extension (save dialogs)
};

// "All files" is "*" here: "*.*" would leave out the many names without a dot.
inline const FileDialogSpec kOpenTableDialog{
    {}, {QStringLiteral("Data Tables (*.tbl)"), QStringLiteral("All files (*)")}, {}};
inline const FileDialogSpec kSaveTableDialog{
    {}, {QStringLiteral("Data Tables (*.tbl)"), QStringLiteral("All File (*)")},
    QStringLiteral("tbl")};
inline const FileDialogSpec kSavePlotDialog{
    QStringLiteral("Save Plot As"),
    {QStringLiteral("Bitmap Files (*.bmp)"), QStringLiteral("All Files (*)")},
    QStringLiteral("bmp")};
inline const FileDialogSpec kSaveTextDialog{
    {}, {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")},
    QStringLiteral("txt")};

}  // namespace brixview::ui
