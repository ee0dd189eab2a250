// The text output window (kind 3): the text report of a plot in an editable fixed-pitch text,
// saved, printed and copied as the user left it.
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPrinter;

namespace brixview::ui {

class PlotWindow;

class TextWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kKind = 3;
  static constexpr QSize kInitialSize{322, 298};

  TextWindow(const QString& caption, const QStringList& lines, QWidget* parent = nullptr);
  // The text output of a plot: its text report, captioned after the plot's caption.
  static TextWindow* ForPlot(const PlotWindow& plot, int plotCount, QWidget* parent = nullptr);

  int Kind() const { return kKind; }
  QSize sizeHint() const override { return kInitialSize; }
  // The text as it stands, line by line.
  QStringList Lines() const;
  QPlainTextEdit* Editor() const { return editor_; }

  // The file the text was saved to, empty before the first Save As.
  QString SavedFile() const;
  // Writes the text again to its file; false when it has none yet (the caller then asks for
  // one and calls SaveAs). Raises EBrixError when the file cannot be written.
  bool Save();
  // Writes the lines, each ended by CR LF, to path and captions the window "Text - " + path.
  void SaveAs(const QString& path);
  // Prints the caption, an empty line and the text, two points larger than on screen, with
  // the caption as the job's name.
  void Print(QPrinter& printer) const;
  // All the text to the clipboard; the selection stays as it was.
  void CopyAll() const;

 private:
  void SetCaption(const QString& caption);

  QPlainTextEdit* editor_;
};

}  // namespace brixview::ui
