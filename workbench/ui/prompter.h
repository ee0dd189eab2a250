// Every modal question the windows ask, behind one interface: the real dialogs in the program,
// a scripted fake in tests, so that no test blocks on a modal window.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

#include "workbench/core/app/table_commands.h"
#include "workbench/core/options.h"
#include "workbench/core/recovery/recovery_store.h"

class QPrinter;

namespace brixview::ui {

struct FileDialogSetup;

// The title and footer of a plot, as the title and footer dialog edits them.
struct TitleFooter {
  bool showTitle = false;
  QString title;
  QFont titleFont;
  bool showFooter = false;
  QString footer;
  QFont footerFont;
};

// The export dialog's fields.
struct ExportChoice {
  QString prefix;
  bool onlyMachineReadable = false;
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  // The value dialog: the edited text after OK, the empty text after Cancel.
  virtual QString inputValue(const QString& caption, const QString& prompt,
                             const QString& value) = 0;
  // The standard error box (an error's message, OK).
  virtual void showError(const QString& message) = 0;
  // The same with a detailed text the user may unfold (what a failed program said).
  virtual void showDetailedError(const QString& message, const QString& detail) = 0;
  // A plain information box with OK.
  virtual void showInformation(const QString& message) = 0;
  // A question with Yes, No and Cancel.
  virtual core::CloseAnswer askYesNoCancel(const QString& question) = 0;
  // Why a save failed, with the offer to save under another name: true to do so.
  virtual bool offerSaveAs(const QString& message) = 0;
  // File dialogs: the chosen path, empty when cancelled.
  virtual QString openFileName(const FileDialogSetup& setup) = 0;
  virtual QString saveFileName(const FileDialogSetup& setup, const QString& suggestedPath) = 0;
  // Which of a workbook's sheets to open (their summaries): its index, nothing when cancelled.
  virtual std::optional<int> chooseSheet(const QString& fileName, const QStringList& sheets) = 0;
  // The print dialog for the printer; false when cancelled.
  virtual bool choosePrinter(QPrinter& printer) = 0;
  // The options dialog filled with the options: its fields after OK, nothing after Cancel.
  virtual std::optional<core::OptionsReply> editOptions(const core::PlotOptions& options,
                                                        bool searchHarder) = 0;
  // The title and footer dialog and the export dialog: the edited values after OK.
  virtual std::optional<TitleFooter> editTitleFooter(const TitleFooter& values) = 0;
  virtual std::optional<ExportChoice> chooseExport(const ExportChoice& values) = 0;
  virtual void showAbout() = 0;
  // The recovery files left by an ended workbench, one line each (RecoveryEntryTexts).
  virtual core::RecoveryChoice chooseRecovery(const QList<QStringList>& entries) = 0;
};

}  // namespace brixview::ui
