// Plot files: the save format from the name or the filter, and the export's files and order.
#include <gtest/gtest.h>

#include <QDir>

#include "workbench/core/plot/plot_export.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/run/output_file.h"
#include "workbench/core/run/run_driver.h"

using namespace brixview::core;

namespace {

TEST(PlotExport, SaveFormatFromTheExtension) {
  const QStringList filters = PlotSaveFilters();
  ASSERT_EQ(filters.size(), 5);
  EXPECT_EQ(filters[0], "Bitmap Files (*.bmp)");
  EXPECT_EQ(filters[4], "All Files (*)");
  struct Case {
    QString path;
    QString written;
    PlotFileFormat format;
  };
  const Case cases[] = {
      {"/m/a.png", "/m/a.png", PlotFileFormat::Png},
      {"/m/a.SVG", "/m/a.SVG", PlotFileFormat::Svg},
      {"/m/a.pdf", "/m/a.pdf", PlotFileFormat::Pdf},
      {"/m/a.bmp", "/m/a.bmp", PlotFileFormat::Bmp},
      {"/m/a", "/m/a.bmp", PlotFileFormat::Bmp},
      {"/m/a.", "/m/a.", PlotFileFormat::Bmp},
      {"/m.d/a.map", "/m.d/a.map", PlotFileFormat::Bmp},
      {"/m.d/a", "/m.d/a.bmp", PlotFileFormat::Bmp},
  };
  for (const Case& c : cases) {
    const PlotFileTarget target = ResolvePlotSave(c.path);
    EXPECT_EQ(target.path, c.written) << c.path.toStdString();
    EXPECT_EQ(target.format, c.format) << c.path.toStdString();
  }
}

// One point at (12.5, 80), which is also the centre of gravity, so the .obs file holds the same
// row twice.
RunResult OnePoint() {
  RunResult run;
  run.output = std::make_unique<TBrixelOutputFile>("o.out");
  TBrixelOutputFile& output = *run.output;
  output.PointCount = 1;
  output.PointX = {12.5f};
  output.PointY = {80};
  output.GravityX = 12.5f;
  output.GravityY = 80;
  output.Alienation = 0.1f;
  return run;
}

// Written reports files in this order, so the expected lists below follow it as well.
const char* const kExtensions[] = {".bmp", ".txt", ".obs", ".var", ".coa", ".map.csv"};

class ExportTest : public testing::Test {
 protected:
  // Every exported file is this prefix plus one of the extensions.
  QString prefix() const { return dir.file("judges.tbl"); }
  QStringList Written() const {
    QStringList written;
    for (const char* extension : kExtensions)
      if (QFileInfo(prefix() + extension).isFile()) written.append(extension);
    return written;
  }
  // The render callback counts how often the bitmap is drawn. The two lines are the text of the
  // .txt file, where each ends in CRLF.
  void Export(bool onlyMachineReadable) {
    ExportOutput(OnePoint(), prefix(), onlyMachineReadable,
                 [this] {
                   ++bitmapsRendered;
                   return QByteArray("BM-bitmap");
                 },
                 {"Observations Map", "line 2"});
  }

  ScratchDir dir;
  int bitmapsRendered = 0;
};

TEST_F(ExportTest, WritesAllFiveFilesOrOnlyTheMachineReadableOnes) {
  Export(false);
  EXPECT_EQ(Written(), QStringList({".bmp", ".txt", ".obs", ".var", ".coa", ".map.csv"}));
  EXPECT_EQ(ReadBytes(prefix() + ".bmp"), "BM-bitmap");
  EXPECT_EQ(ReadBytes(prefix() + ".txt"), "Observations Map\r\nline 2\r\n");
  // Each row holds two right-aligned 10-character columns with four decimals: first the point,
  // then the centre of gravity.
  EXPECT_EQ(ReadBytes(prefix() + ".obs"), "   12.5000    80.0000\r\n   12.5000    80.0000\r\n");
  for (const char* extension : kExtensions) QFile::remove(prefix() + extension);
  Export(true);
  EXPECT_EQ(Written(), QStringList({".obs", ".var", ".coa", ".map.csv"}));
  // Only the first export rendered the bitmap; the machine-readable export writes neither .bmp nor
  // .txt and never calls the callback.
  EXPECT_EQ(bitmapsRendered, 1);
}

// A file that cannot be written (its name is taken by a directory) stops the export there:
// the files before it are written, those after it are not.
TEST_F(ExportTest, AWriteErrorKeepsTheFilesWrittenBefore) {
  // blocked names the file whose path is taken by a directory, and written lists what must exist
  // after EBrixError: exactly the files before it in the order.
  struct Case {
    const char* blocked;
    QStringList written;
  };
  const Case cases[] = {
      {".bmp", {}},
      {".txt", {".bmp"}},
      {".var", {".bmp", ".txt", ".obs"}},
      {".coa", {".bmp", ".txt", ".obs", ".var"}},
  };
  for (const Case& c : cases) {
    for (const char* extension : kExtensions) QFile::remove(prefix() + extension);
    ASSERT_TRUE(QDir().mkdir(prefix() + c.blocked));
    EXPECT_THROW(Export(false), EBrixError) << c.blocked;
    EXPECT_EQ(Written(), c.written) << c.blocked;
    // Removing the directory frees the name before the next case clears the files.
    QDir().rmdir(prefix() + c.blocked);
  }
}

}  // namespace
