// The recent files of the File menu: order, one entry per file, the limit, files that are gone,
// and the menu's texts.
#include <gtest/gtest.h>

#include <QSet>

#include "workbench/core/files/recent_files.h"
#include "tests/workbench/test_support.h"

using namespace brixview::core;

namespace {

class RecentFilesTest : public testing::Test {
 protected:
  MemorySettings settings;
  QSet<QString> existing;
  RecentFiles recent{settings, [this](const QString& file) { return existing.contains(file); }};

  void Add(const QString& file) {
    existing.insert(file);
    recent.Add(file);
  }
  QStringList Stored() const { return settings.value(kRecentFilesKey).toStringList(); }
};

TEST_F(RecentFilesTest, NewestFirstOncePerFile) {
  EXPECT_TRUE(recent.Files().isEmpty());
  for (const char* file : {"/d/a.tbl", "/d/b.csv", "/d/c.tsv", "/d/a.tbl"}) Add(file);
  EXPECT_EQ(recent.Files(), (QStringList{"/d/a.tbl", "/d/c.tsv", "/d/b.csv"}));
  EXPECT_EQ(Stored(), recent.Files());
  recent.Add("/d/x/../b.csv");  // the same file by another path
  EXPECT_EQ(recent.Files(), (QStringList{"/d/b.csv", "/d/a.tbl", "/d/c.tsv"}));
}

TEST_F(RecentFilesTest, KeepsTheLatestFilesUpToTheLimit) {
  for (int i = 1; i <= RecentFiles::kMaxFiles + 2; ++i) Add(QStringLiteral("/d/%1.tbl").arg(i));
  const QStringList files = recent.Files();
  ASSERT_EQ(files.size(), RecentFiles::kMaxFiles);
  EXPECT_EQ(files.first(), QStringLiteral("/d/%1.tbl").arg(RecentFiles::kMaxFiles + 2));
  EXPECT_EQ(files.last(), "/d/3.tbl");
}

TEST_F(RecentFilesTest, FilesThatAreGoneAreLeftOutAndPrunedAtTheNextAdd) {
  for (const char* file : {"/d/a.tbl", "/d/b.tbl", "/d/c.tbl"}) Add(file);
  existing.remove("/d/b.tbl");
  EXPECT_EQ(recent.Files(), (QStringList{"/d/c.tbl", "/d/a.tbl"}));
  EXPECT_EQ(Stored().size(), 3);  // a file on a drive not mounted now may come back
  Add("/d/d.tbl");
  EXPECT_EQ(Stored(), (QStringList{"/d/d.tbl", "/d/c.tbl", "/d/a.tbl"}));
}

TEST(RecentMenuTexts, NumberedNamesWithTheFolderWhereNamesRepeat) {
  EXPECT_EQ(RecentMenuTexts({"/a/t.tbl", "/b/t.tbl", "/a/R&D data.csv"}),
            (QStringList{"&1 t.tbl (/a)", "&2 t.tbl (/b)", "&3 R&&D data.csv"}));
}

}  // namespace
