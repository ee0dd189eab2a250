// The decisions of the main window's table commands: Save or Save As, the close query, the
// line and column prompts and their replies, and the printed title.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "workbench/core/app/commands.h"

namespace brixview::core {

class TTableForm;

// Save acts as Save As while the table's name starts with "NONAME" (it was never saved).
bool SaveNeedsName(const QString& fileName);

// Why Save asks for a name for a table read from a workbook or a statistics file (which are
// read, never written): the save dialog's title. Empty for the other tables.
QString ReadOnlySaveReason(const TTableForm& table);

// The path that the save dialog starts with: none for a table never saved, the table's own
// path otherwise, with ".csv" in place of the extension of a file that cannot be written.
QString SuggestedSavePath(const TTableForm& table);

enum class SaveOutcome { Saved, Cancelled, Failed };

// What saving asks of the user.
struct SaveDialogs {
  // The save dialog: the chosen path, empty when cancelled.
  std::function<QString()> chooseName;
  // Shows why a save failed; true when the user wants to save under another name instead.
  std::function<bool(const QString& message)> offerSaveAs;
};

// Saves the table, asking for a name when asked to (Save As), when it has none yet, or when its
// file is of a kind that is only read. A failed
// save keeps the table modified and its old name, and offers Save As; declining, or cancelling
// that Save As, gives Failed.
SaveOutcome SaveTable(TTableForm& table, bool saveAs, const SaveDialogs& dialogs);

enum class CloseAnswer { Yes, No, Cancel };

// "Save changes to " + name + "?"
QString CloseQuestion(const QString& fileName);

// Whether a table window may close. Unmodified: yes, without asking. Otherwise the question:
// Cancel keeps it open, No closes it, Yes saves; a cancelled save dialog closes it unsaved, a
// failed save keeps it open so that no edit is lost.
bool CloseQuery(bool modified, const QString& fileName,
                const std::function<CloseAnswer(const QString& question)>& ask,
                const std::function<SaveOutcome()>& save);

// The value dialog's caption and prompt of a command that asks for a number.
struct ValuePrompt {
  QString caption;
  QString prompt;
};
// For the line and column commands, Set Arrows Size and Set Point Size.
ValuePrompt PromptFor(ActionId command);
inline const QString kDefaultCountReply = QStringLiteral("1");

// The reply to a number prompt: nothing for an empty reply (Cancel), else the number; raises
// EConvertError "'reply' is not a valid integer value".
std::optional<int> NumberFromReply(const QString& reply);

// The title above a printed table and the print job's name.
QString PrintTitle(const TTableForm& table);

}  // namespace brixview::core
