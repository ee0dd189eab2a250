// The decisions of the main window's table commands.
#include "workbench/core/app/table_commands.h"

#include <QDir>
#include <QFileInfo>

#include "workbench/core/app/window_texts.h"
#include "workbench/core/errors.h"
#include "workbench/core/integers.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

// Only the prefix counts: "NONAME3.tbl" needs a name, and so would a table the user saved as
// "NONAMEdata.csv".
bool SaveNeedsName(const QString& fileName) {
  return fileName.startsWith(QStringLiteral("NONAME"));
}

// Empty both for a writable file and for a table never named, which Save already sends to the
// dialog. The message shows the file name without its directory.
QString ReadOnlySaveReason(const TTableForm& table) {
  if (!table.ReadOnlyFile() || SaveNeedsName(table.FileName())) return {};
  return QStringLiteral("Save As - %1 is read but never written: save the table as a comma "
                        "separated file")
      .arg(QFileInfo(table.FileName()).fileName());
}

QString SuggestedSavePath(const TTableForm& table) {
  if (SaveNeedsName(table.FileName())) return {};
  if (!table.ReadOnlyFile()) return table.FileName();
  const QFileInfo file(table.FileName());
  // completeBaseName drops only the last suffix: "/data/run.v2.dat" suggests "/data/run.v2.csv".
  return file.dir().filePath(file.completeBaseName() + QStringLiteral(".csv"));
}

SaveOutcome SaveTable(TTableForm& table, bool saveAs, const SaveDialogs& dialogs) {
  // Kept so that a failed save can put the table's name back.
  const QString oldName = table.FileName();
  if (saveAs || SaveNeedsName(oldName) || table.ReadOnlyFile()) {
    const QString chosen = dialogs.chooseName();
    if (chosen.isEmpty()) return SaveOutcome::Cancelled;
    // The table takes the chosen name before writing, so that SaveToFile, which takes no path,
    // uses it.
    table.SetFileName(chosen);
  }
  try {
    table.SaveToFile();
    return SaveOutcome::Saved;
  } catch (const EBrixError& error) {
    table.SetFileName(oldName);
    if (!dialogs.offerSaveAs(error.message())) return SaveOutcome::Failed;
    // The retry forces Save As, so the dialog opens again, and each further failure recurses once
    // more while the user keeps accepting the offer. A cancelled retry counts as Failed, not
    // Cancelled.
    const SaveOutcome retry = SaveTable(table, true, dialogs);
    return retry == SaveOutcome::Saved ? retry : SaveOutcome::Failed;
  }
}

QString CloseQuestion(const QString& fileName) {
  return QStringLiteral("Save changes to ") + fileName + u'?';
}

bool CloseQuery(bool modified, const QString& fileName,
                const std::function<CloseAnswer(const QString&)>& ask,
                const std::function<SaveOutcome()>& save) {
  if (!modified) return true;
  switch (ask(CloseQuestion(fileName))) {
    case CloseAnswer::Cancel:
      return false;
    case CloseAnswer::No:
      return true;
    case CloseAnswer::Yes:
      // A cancelled save dialog gives Cancelled, which is not Failed, so the window closes
      // unsaved.
      return save() != SaveOutcome::Failed;
  }
  return false;
}

ValuePrompt PromptFor(ActionId command) {
  switch (command) {
    case ActionId::EditAddLines:
      return {QStringLiteral("Add Lines"), QStringLiteral("How many lines do you wish to add?")};
    case ActionId::EditDeleteLines:
      return {QStringLiteral("Delete Lines"),
              QStringLiteral("How many lines do you wish to delete?")};
    case ActionId::EditAddColumns:
      return {QStringLiteral("Add Columns"),
              QStringLiteral("How many columns do you wish to add?")};
    case ActionId::EditDeleteColumns:
      return {QStringLiteral("Delete Columns"),
              QStringLiteral("How many columns do you wish to delete?")};
    case ActionId::ViewArrowsSize:
      return {QStringLiteral("Set Arrows Radius"), QStringLiteral("Enter a new radius:")};
    case ActionId::ViewPointSize:
      return {QStringLiteral("Set Point Size"), QStringLiteral("Enter a new radius:")};
    default:
      return {};
  }
}

std::optional<int> NumberFromReply(const QString& reply) {
  // Only an empty reply means no number; every other reply, blank spaces included, is handed to
  // StrToInt.
  if (reply.isEmpty()) return std::nullopt;
  return StrToInt(reply);
}

QString PrintTitle(const TTableForm& table) {
  // Example: a caption "Sales" gives "Visual Brixel Sales".
  return kProductTitle + QStringLiteral(" ") + table.Caption();
}

}  // namespace brixview::core
