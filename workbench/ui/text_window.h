// The text output window (kind TextOutput): the text report of a plot in an editable
// fixed-pitch text, saved, printed and copied as the user left it.
#pragma once

#include <QStringList>

#include "workbench/ui/child_window.h"

class QPlainTextEdit;
class QPrinter;

namespace brixview::ui {

class PlotWindow;
class Prompter;

class TextWindow : public ChildWindow {
  Q_OBJECT

 public:
  static constexpr QSize kInitialSize{322, 298};

  TextWindow(const QString& caption, const QStringList& lines, Prompter& prompter,
             QWidget* parent = nullptr);
  // The text output of a plot: its text report, captioned after the plot's caption.
  static TextWindow* forPlot(const PlotWindow& plot, int plotCount, Prompter& prompter);

  core::ChildKind kind() const override { return core::ChildKind::TextOutput; }
  QSize sizeHint() const override { return kInitialSize; }
  // The text as it stands, line by line.
  QStringList lines() const;
  QPlainTextEdit* editor() const { return editor_; }

  // The file the text was saved to, empty before the first Save As.
  QString savedFile() const;
  // Writes the text again to its file; without one, Save As.
  void save() override;
  // The save text dialog, then the lines, each ended by CR LF; the window is then captioned
  // "Text - " + the file.
  void saveAs() override;
  // The print dialog, then the caption, an empty line and the text, two points larger than
  // on screen, with the caption as the job's name.
  void print() override;
  // All the text to the clipboard; the selection stays as it was.
  void copyAll() override;
  bool queryClose() override { return true; }

 private:
  void setCaption(const QString& caption);
  void writeFile(const QString& path);

  QPlainTextEdit* editor_;
  Prompter& prompter_;
};

}  // namespace brixview::ui
