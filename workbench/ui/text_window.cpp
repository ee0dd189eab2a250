// The text output window: the text report of a plot, editable, saved, printed and copied.
#include "workbench/ui/text_window.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextDocument>
#include <QVBoxLayout>

#include "workbench/core/files/text_files.h"
#include "workbench/core/plot/window_captions.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/print_font.h"
#include "workbench/ui/prompter.h"

namespace brixview::ui {

// The lines are joined with '\n' into one text. Without wrapping and with scroll bars always
// shown, wide report columns scroll rather than break.
TextWindow::TextWindow(const QString& caption, const QStringList& lines, Prompter& prompter,
                       QWidget* parent)
    : ChildWindow(parent), editor_(new QPlainTextEdit(this)), prompter_(prompter) {
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setPlainText(lines.join(u'\n'));
  editor_->setAccessibleName(QStringLiteral("Text output"));
  editor_->setAccessibleDescription(QStringLiteral("The results of the plot as text"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  // The caption is both the window title and its accessible name; savedFile reads it back later.
  setCaption(caption);
  resize(kInitialSize);
}

// The window gets no parent here; the caller places it. Its caption comes from the plot's title
// and plotCount.
TextWindow* TextWindow::forPlot(const PlotWindow& plot, int plotCount, Prompter& prompter) {
  return new TextWindow(core::TextWindowCaption(plot.windowTitle(), plotCount), plot.textReport(),
                        prompter);
}

void TextWindow::setCaption(const QString& caption) {
  setWindowTitle(caption);
  setAccessibleName(caption);
}

QStringList TextWindow::lines() const {
  // A text ending in a newline gives an empty last line.
  return editor_->toPlainText().split(u'\n');
}

QString TextWindow::savedFile() const {
  // The file is read back from the caption, so only a caption set by writeFile yields one.
  return core::SavedFileOf(windowTitle());
}

void TextWindow::save() {
  const QString file = savedFile();
  // With no file yet, Save opens the save dialog instead.
  if (file.isEmpty())
    saveAs();
  else
    writeFile(file);
}

void TextWindow::saveAs() {
  const QString path = prompter_.saveFileName(kSaveTextDialog, savedFile());
  // A cancelled dialog returns an empty path, and nothing is written.
  if (!path.isEmpty()) writeFile(path);
}

void TextWindow::writeFile(const QString& path) {
  core::WriteCrLfFile(path, lines());
  // After the write the caption names the file, so later Saves go to it without asking.
  setCaption(core::SavedTextCaption(path));
}

// The fixed-pitch font keeps the report's columns aligned on paper.
void TextWindow::print() {
  QPrinter printer;
  printer.setDocName(windowTitle());
  if (!prompter_.choosePrinter(printer)) return;
  QTextDocument document;
  document.setDefaultFont(TwoPointsLarger(editor_->font()));
  // The caption, one empty line, then the text as edited, not the plot's original report.
  document.setPlainText(windowTitle() + QStringLiteral("\n\n") + editor_->toPlainText());
  document.print(&printer);
}

void TextWindow::copyAll() {
  // Only the text goes to the clipboard; the caption does not.
  QGuiApplication::clipboard()->setText(editor_->toPlainText());
}

}  // namespace brixview::ui
