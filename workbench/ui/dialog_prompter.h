// The real dialogs behind the Prompter interface, modal over a parent window.
#pragma once

#include "workbench/ui/prompter.h"

class QWidget;

namespace brixview::ui {

// Each override opens its dialog modally over parent_ and returns once the user has closed it; a
// cancel comes back as an empty string, false, Cancel or nullopt, depending on the function.
class DialogPrompter : public Prompter {
 public:
  // The parent of the dialogs; set once the main window exists.
  void setParent(QWidget* parent) { parent_ = parent; }

  QString inputValue(const QString& caption, const QString& prompt, const QString& value) override;
  void showError(const QString& message) override;
  void showDetailedError(const QString& message, const QString& detail) override;
  void showInformation(const QString& message) override;
  core::CloseAnswer askYesNoCancel(const QString& question) override;
  bool offerSaveAs(const QString& message) override;
  QString openFileName(const FileDialogSetup& setup) override;
  QString saveFileName(const FileDialogSetup& setup, const QString& suggestedPath) override;
  std::optional<int> chooseSheet(const QString& fileName, const QStringList& sheets) override;
  bool choosePrinter(QPrinter& printer) override;
  std::optional<core::OptionsReply> editOptions(const core::PlotOptions& options,
                                                bool searchHarder) override;
  std::optional<TitleFooter> editTitleFooter(const TitleFooter& values) override;
  std::optional<ExportChoice> chooseExport(const ExportChoice& values) override;
  void showAbout() override;
  core::RecoveryChoice chooseRecovery(const QList<QStringList>& entries) override;

 private:
  // Null until setParent is called; a dialog opened before then is a top-level window with no
  // owner.
  QWidget* parent_ = nullptr;
};

}  // namespace brixview::ui
