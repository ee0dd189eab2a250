// The text output window: the text report of a plot, editable, saved, printed and copied.
#include "workbench/ui/text_window.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextDocument>
#include <QVBoxLayout>

#include "workbench/core/text_files.h"
#include "workbench/core/window_captions.h"
#include "workbench/ui/plot_window.h"

namespace brixview::ui {

namespace {

QFont TwoPointsLarger(QFont font) {
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() + 2);
  else
    font.setPixelSize(font.pixelSize() + 3);
  return font;
}

}  // namespace

TextWindow::TextWindow(const QString& caption, const QStringList& lines, QWidget* parent)
    : QWidget(parent), editor_(new QPlainTextEdit(this)) {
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
  SetCaption(caption);
  resize(kInitialSize);
}

TextWindow* TextWindow::ForPlot(const PlotWindow& plot, int plotCount, QWidget* parent) {
  return new TextWindow(core::TextWindowCaption(plot.windowTitle(), plotCount), plot.TextReport(),
                        parent);
}

void TextWindow::SetCaption(const QString& caption) {
  setWindowTitle(caption);
  setAccessibleName(caption);
}

QStringList TextWindow::Lines() const {
  return editor_->toPlainText().split(u'\n');
}

QString TextWindow::SavedFile() const {
  return core::SavedFileOf(windowTitle());
}

bool TextWindow::Save() {
  const QString file = SavedFile();
  if (file.isEmpty()) return false;
  SaveAs(file);
  return true;
}

void TextWindow::SaveAs(const QString& path) {
  core::WriteCrLfFile(path, Lines());
  SetCaption(core::SavedTextCaption(path));
}

// The fixed-pitch font keeps the report's columns aligned on paper.
void TextWindow::Print(QPrinter& printer) const {
  QTextDocument document;
  document.setDefaultFont(TwoPointsLarger(editor_->font()));
  document.setPlainText(windowTitle() + QStringLiteral("\n\n") + editor_->toPlainText());
  printer.setDocName(windowTitle());
  document.print(&printer);
}

void TextWindow::CopyAll() const {
  QGuiApplication::clipboard()->setText(editor_->toPlainText());
}

}  // namespace brixview::ui
