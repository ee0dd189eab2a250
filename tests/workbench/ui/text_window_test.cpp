// The text output window: the report of its plot, caption, edits, files, copy and print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include "tests/workbench/test_support.h"
#include "tests/workbench/ui/plot_test_support.h"
#include "workbench/core/reports.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/text_window.h"

using namespace brixview;
using namespace brixview::ui;

namespace {

class TextWindowTest : public testing::Test {
 protected:
  TextWindowTest() : text(TextWindow::ForPlot(plot, 4)) {}
  ~TextWindowTest() override { delete text; }

  core::ScratchDir dir;
  PlotWindow plot{MakePlot("Plot 3 - judges.tbl"), {}};
  TextWindow* text;
};

TEST_F(TextWindowTest, ShowsTheTextReportOfItsPlot) {
  EXPECT_EQ(text->windowTitle(), "Text 3 - judges.tbl");
  EXPECT_EQ(text->Kind(), 3);
  const core::RunResult& run = plot.Plot().result;
  EXPECT_EQ(text->Lines(),
            core::TextReport(*run.output, run.input.observationNames, run.input.variableNames));
  EXPECT_EQ(text->Lines()[5], "Ann   100.00  62.50");
  QPlainTextEdit* editor = text->Editor();
  EXPECT_EQ(editor->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(editor->isReadOnly());
}

TEST_F(TextWindowTest, CaptionOfASavedPlotCarriesThePlotCount) {
  plot.SaveAs(dir.file("map.bmp"));
  std::unique_ptr<TextWindow> saved(TextWindow::ForPlot(plot, 4));
  EXPECT_EQ(saved->windowTitle(), "Text 4- " + dir.file("map.bmp"));
}

TEST_F(TextWindowTest, EditsGoToTheFileButNotToThePlot) {
  EXPECT_FALSE(text->Save());
  text->Editor()->moveCursor(QTextCursor::End);
  QTest::keyClicks(text->Editor(), "edited");
  text->SaveAs(dir.file("report.txt"));
  EXPECT_EQ(text->windowTitle(), "Text - " + dir.file("report.txt"));
  const QByteArray saved = core::ReadBytes(dir.file("report.txt"));
  EXPECT_TRUE(saved.startsWith("Observations Map\r\n------------------\r\n"));
  EXPECT_TRUE(saved.endsWith("0.60edited\r\n")) << saved.right(40).constData();
  EXPECT_EQ(plot.TextReport().last(), "Age        301      0.60");
  QFile::remove(dir.file("report.txt"));
  EXPECT_TRUE(text->Save());
  EXPECT_EQ(core::ReadBytes(dir.file("report.txt")), saved);
}

TEST_F(TextWindowTest, CopyAllKeepsTheSelection) {
  QTextCursor cursor = text->Editor()->textCursor();
  cursor.setPosition(2);
  cursor.setPosition(9, QTextCursor::KeepAnchor);
  text->Editor()->setTextCursor(cursor);
  text->CopyAll();
  EXPECT_EQ(QApplication::clipboard()->text(), text->Editor()->toPlainText());
  EXPECT_EQ(text->Editor()->textCursor().selectionStart(), 2);
  EXPECT_EQ(text->Editor()->textCursor().selectionEnd(), 9);
}

TEST_F(TextWindowTest, PrintsTheCaptionAndTheText) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.file("text.pdf"));
  text->Print(printer);
  EXPECT_EQ(printer.docName(), "Text 3 - judges.tbl");
  EXPECT_TRUE(core::ReadBytes(dir.file("text.pdf")).startsWith("%PDF"));
}

}  // namespace
