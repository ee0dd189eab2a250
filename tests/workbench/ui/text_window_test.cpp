// The text output window: the report of its plot, caption, edits, files, copy and print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include "workbench/ui/text_window.h"
#include "tests/workbench/test_support.h"
#include "tests/workbench/ui/plot_test_support.h"
#include "tests/workbench/ui/ui_test_support.h"
#include "workbench/core/run/reports.h"
#include "workbench/ui/plot_window.h"

using namespace brixview;
using namespace brixview::ui;

namespace {

// `text` is built in the constructor from `plot`, which is declared, and so built, before it. The
// destructor body deletes it while `plot` still exists.
class TextWindowTest : public testing::Test {
 protected:
  TextWindowTest() : text(TextWindow::forPlot(plot, 4, prompter)) {}
  ~TextWindowTest() override { delete text; }

  core::ScratchDir dir;
  FakePrompter prompter;
  PlotWindow plot{MakePlot("Plot 3 - judges.tbl"), {}, prompter};
  TextWindow* text;
};

// The window shows exactly the report built from the run's output and its observation and variable
// names. It uses the system fixed font, without wrapping, and stays editable.
TEST_F(TextWindowTest, ShowsTheTextReportOfItsPlot) {
  EXPECT_EQ(text->windowTitle(), "Text 3 - judges.tbl");
  EXPECT_EQ(text->kind(), core::ChildKind::TextOutput);
  const core::RunResult& run = plot.plot().result;
  EXPECT_EQ(text->lines(),
            core::TextReport(*run.output, run.input.observationNames, run.input.variableNames));
  EXPECT_EQ(text->lines()[5], "Ann   100.00  62.50");
  QPlainTextEdit* editor = text->editor();
  EXPECT_EQ(editor->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(editor->isReadOnly());
}

// Once the plot has a saved path, the caption uses the count given to forPlot and that path. Note
// that the expected caption has no space before the dash.
TEST_F(TextWindowTest, CaptionOfASavedPlotCarriesThePlotCount) {
  prompter.saveNames = {dir.file("map.bmp")};
  plot.saveAs();
  std::unique_ptr<TextWindow> saved(TextWindow::forPlot(plot, 4, prompter));
  EXPECT_EQ(saved->windowTitle(), "Text 4- " + dir.file("map.bmp"));
}

// Text typed at the end joins the last report line. The file is written with CR LF line ends,
// while the plot's own report is left unchanged. The second save reuses the stored name: only one
// save reply is queued, so another dialog would fail the test.
TEST_F(TextWindowTest, EditsGoToTheFileButNotToThePlot) {
  text->editor()->moveCursor(QTextCursor::End);
  QTest::keyClicks(text->editor(), "edited");
  prompter.saveNames = {dir.file("report.txt")};
  text->save();
  EXPECT_EQ(text->windowTitle(), "Text - " + dir.file("report.txt"));
  const QByteArray saved = core::ReadBytes(dir.file("report.txt"));
  EXPECT_TRUE(saved.startsWith("Observations Map\r\n------------------\r\n"));
  EXPECT_TRUE(saved.endsWith("0.60edited\r\n")) << saved.right(40).constData();
  EXPECT_EQ(plot.textReport().last(), "Age        301      0.60");
  QFile::remove(dir.file("report.txt"));
  text->save();
  EXPECT_EQ(core::ReadBytes(dir.file("report.txt")), saved);
}

// The whole text is copied, but the selection from 2 to 9 is restored afterwards.
TEST_F(TextWindowTest, CopyAllKeepsTheSelection) {
  QTextCursor cursor = text->editor()->textCursor();
  cursor.setPosition(2);
  cursor.setPosition(9, QTextCursor::KeepAnchor);
  text->editor()->setTextCursor(cursor);
  text->copyAll();
  EXPECT_EQ(QApplication::clipboard()->text(), text->editor()->toPlainText());
  EXPECT_EQ(text->editor()->textCursor().selectionStart(), 2);
  EXPECT_EQ(text->editor()->textCursor().selectionEnd(), 9);
}

TEST_F(TextWindowTest, PrintsTheCaptionAndTheText) {
  prompter.printFiles = {dir.file("text.pdf")};
  text->print();
  const QByteArray pdf = core::ReadBytes(dir.file("text.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // The job's name is the document's title, in UTF-16.
  QByteArray title("\xFE\xFF");
  for (QChar c : QStringLiteral("Text 3 - judges.tbl"))
    title += QByteArray{'\0', static_cast<char>(c.unicode())};
  EXPECT_TRUE(pdf.contains(title));
}

}  // namespace
