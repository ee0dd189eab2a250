// Exploring a plot from the main window: points selected with the mouse, the keyboard, Find and
// the table (both ways, through table edits, for two plots of one table), tooltips, groups with
// their legend, and the plot as assistive technology sees it.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "tests/workbench/ui/main_window_fixture.h"
#include "workbench/core/plot/plot_hover.h"
#include "workbench/core/table/cell_selection.h"
#include "workbench/core/plot/plot_scene.h"
#include "workbench/core/table/table_model.h"
#include "workbench/ui/plot_accessible.h"
#include "workbench/ui/plot_canvas.h"
#include "workbench/ui/plot_explorer.h"
#include "workbench/ui/plot_render.h"

namespace brixview::ui {
namespace {

using core::ActionId;

// Five named observations; the fake pipeline maps them to (100, 62.5), (55.25, 0),
// (0, 47.75), (61, 88.12) and (48.4, 40.6), with three arrows.
const QStringList kPainters = {"Titian 1 2 3 Venetian", "Rubens 4 5 6 Flemish",
                               "Tintoretto 7 8 1 Venetian", "Raphael 2 9 4 Roman",
                               "VanDyck 5 3 7 Flemish"};

class PlotExplore : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->setPipeline(launcher, clock);
  }
  // A table of kPainters with its names in column 1 and, if asked, groups in column 5.
  TableWindow* AddPainters(bool groups) {
    TableWindow* table = AddTable(kPainters);
    table->model().Edit([groups](core::TTableForm& t) {
      t.SetNameCol(1);
      if (groups)
        t.SetColorCol(5);
      else
        t.ToggleColMark(5);
    });
    return table;
  }
  PlotWindow* RunOn(TableWindow* table) {
    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(table->parentWidget()));
    Trigger(ActionId::Run);
    EXPECT_TRUE(prompter.errors.isEmpty()) << prompter.errors.join("|").toStdString();
    return window->activePlot();
  }
  static QPoint ViewOf(PlotWindow* plot, int point) {
    return plot->canvas()->plotLayout().mapping.ToView(plot->scene().Points()[point].at).toPoint();
  }
  static QList<int> Selected(PlotWindow* plot) { return plot->scene().Selection().Points(); }
  // Zooms into a rectangle of data coordinates with a plain drag.
  static void ZoomTo(PlotWindow* plot, const QRectF& data) {
    const core::PlotMapping& mapping = plot->canvas()->plotLayout().mapping;
    const QPoint from = mapping.ToView(data.topLeft()).toPoint();
    const QPoint to = mapping.ToView(data.bottomRight()).toPoint();
    QTest::mousePress(plot->canvas(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(plot->canvas(), to);
    QTest::mouseRelease(plot->canvas(), Qt::LeftButton, Qt::NoModifier, to);
  }

  core::FakeLauncher launcher;
  core::FakeClock clock;
};

TEST_F(PlotExplore, MouseSelectsPointsAndTheirRows) {
  enum Gesture { Click, CtrlClick, ClickEmpty, ShiftDrag, Drag };
  struct Step {
    Gesture gesture;
    int point;  // clicked, or the corner points of a dragged rectangle (point, point + 1)
  };
  struct Case {
    const char* name;
    QList<Step> steps;
    QList<int> points;
    QList<int> rows;
  };
  const Case cases[] = {
      {"a click", {{Click, 3}}, {3}, {4}},
      {"Ctrl+click adds", {{Click, 3}, {CtrlClick, 0}}, {0, 3}, {1, 4}},
      {"Ctrl+click removes", {{Click, 3}, {CtrlClick, 0}, {CtrlClick, 3}}, {0}, {1}},
      {"a click on empty space clears", {{Click, 3}, {ClickEmpty, 0}}, {}, {}},
      // From Rubens (55.25, 0) to Raphael (61, 88.12): Rubens, Raphael and nobody else.
      {"Shift+drag", {{ShiftDrag, 1}}, {1, 3}, {2, 4}},
      {"a plain drag zooms and keeps the selection", {{Click, 0}, {Drag, 1}}, {0}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableWindow* table = AddPainters(false);
    PlotWindow* plot = RunOn(table);
    ASSERT_NE(plot, nullptr);
    PlotCanvas* canvas = plot->canvas();
    for (const Step& step : c.steps) {
      const QPoint at = ViewOf(plot, step.point);
      switch (step.gesture) {
        case Click:
          QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
          break;
        case CtrlClick:
          QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, at);
          break;
        case ClickEmpty:
          QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, ViewOf(plot, 4) + QPoint(30, 30));
          break;
        case ShiftDrag:
        case Drag: {
          const Qt::KeyboardModifiers mods = step.gesture == ShiftDrag ? Qt::ShiftModifier : Qt::NoModifier;
          const QPoint to = ViewOf(plot, step.point + 2) + QPoint(3, -3);
          QTest::mousePress(canvas, Qt::LeftButton, mods, ViewOf(plot, step.point) + QPoint(-3, 3));
          QTest::mouseMove(canvas, to);
          QTest::mouseRelease(canvas, Qt::LeftButton, mods, to);
          EXPECT_EQ(plot->scene().Zoomed(), step.gesture == Drag);
          break;
        }
      }
    }
    EXPECT_EQ(Selected(plot), c.points);
    EXPECT_EQ(table->selectedRows(), c.rows);
  }
}

TEST_F(PlotExplore, TableRowsSelectPointsInEveryPlotThroughEdits) {
  TableWindow* table = AddPainters(false);
  PlotWindow* first = RunOn(table);
  PlotWindow* second = RunOn(table);
  ASSERT_NE(first, second);
  struct Case {
    const char* name;
    std::function<void()> edit;  // of the table, before rows 2 and 4 are selected
    QList<int> points;
  };
  const Case cases[] = {
      {"unchanged", [] {}, {1, 3}},
      // A line inserted before Rubens moves every analysed line down by one.
      {"a line inserted",
       [&] { table->model().Edit([](core::TTableForm& t) { t.AddLines(2, 1); }, 2); },
       {2}},
      // Then the new line and Rubens's go: Tintoretto is on line 2, VanDyck on line 4.
      {"lines deleted",
       [&] { table->model().Edit([](core::TTableForm& t) { t.DeleteLines(2, 2); }, 2); },
       {2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.edit();
    table->selectRows({2, 4});
    EXPECT_EQ(Selected(first), c.points);
    EXPECT_EQ(Selected(second), c.points);
  }
  // A click in one plot selects the rows, and the other plot follows the table.
  QTest::mouseClick(first->canvas(), Qt::LeftButton, Qt::NoModifier, ViewOf(first, 0));
  EXPECT_EQ(table->selectedRows(), QList<int>({1}));
  EXPECT_EQ(Selected(second), QList<int>({0}));
  // The selection survives a zoom and a resize, and ends with the table's window.
  second->zoomOut();
  second->resize(second->size() + QSize(40, 10));
  EXPECT_EQ(Selected(second), QList<int>({0}));
  qobject_cast<QMdiSubWindow*>(table->parentWidget())->close();
  Settle();
  EXPECT_TRUE(Selected(first).isEmpty());
  EXPECT_TRUE(Selected(second).isEmpty());
}

TEST_F(PlotExplore, ScatteredTableSelectionsRefuseCopyAndSelectTheirRows) {
  TableWindow* table = AddPainters(false);
  PlotWindow* plot = RunOn(table);
  QItemSelectionModel* selection = table->view()->selectionModel();
  selection->select(table->model().IndexOfCell(2, 1), QItemSelectionModel::ClearAndSelect);
  selection->select(table->model().IndexOfCell(3, 5), QItemSelectionModel::Select);
  EXPECT_EQ(Selected(plot), QList<int>({0, 4}));
  window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(table->parentWidget()));
  Trigger(ActionId::EditCopy);
  Trigger(ActionId::EditCut);
  EXPECT_EQ(prompter.errors, QStringList(2, QString::fromLatin1(core::kOneRangeMessage)));
  EXPECT_EQ(table->table().Cell(2, 1), "1");
  selection->select(table->model().IndexOfCell(2, 2), QItemSelectionModel::Select);
  selection->select(table->model().IndexOfCell(2, 3), QItemSelectionModel::Select);
  selection->select(table->model().IndexOfCell(2, 4), QItemSelectionModel::Select);
  selection->select(table->model().IndexOfCell(3, 5), QItemSelectionModel::Deselect);
  selection->select(table->model().IndexOfCell(2, 5), QItemSelectionModel::Select);
  Trigger(ActionId::EditCut);  // one column range made of five cells
  EXPECT_EQ(prompter.errors.size(), 2);
  EXPECT_TRUE(table->table().Cell(2, 3).isEmpty());
}

TEST_F(PlotExplore, FindSelectsNamesAndZoomsOutToShowThem) {
  PlotWindow* plot = RunOn(AddPainters(false));
  struct Case {
    const char* text;
    QList<int> points;
    bool zoomedAfter;
    QString status;
  };
  const Case cases[] = {
      {"dyck", {4}, true, {}},  // VanDyck is in the zoomed view
      {"T", {0, 2}, false, {}},  // Titian is not: the view zooms out
      {"Velazquez", {0, 2}, true, "No observation name contains \"Velazquez\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ZoomTo(plot, QRectF(QPointF(-5, 60), QPointF(55, 30)));
    ASSERT_TRUE(plot->scene().Zoomed());
    prompter.inputReplies = {c.text};
    window->statusBar()->clearMessage();
    Trigger(ActionId::EditFind);
    EXPECT_EQ(Selected(plot), c.points);
    EXPECT_EQ(plot->scene().Zoomed(), c.zoomedAfter);
    EXPECT_EQ(window->statusBar()->currentMessage(), c.status);
  }
  EXPECT_TRUE(window->menu("EditMenu")->menuAction()->isVisible());
  EXPECT_EQ(prompter.prompts.last(), "Find|Find observations whose name contains:|");
}

TEST_F(PlotExplore, TooltipsTellThePointOrArrowUnderTheMouse) {
  PlotWindow* plot = RunOn(AddPainters(false));
  const core::PlacedArrow arrow = plot->canvas()->plotLayout().arrows[1];
  struct Case {
    QPointF at;
    QString text;
  };
  const Case cases[] = {
      {ViewOf(plot, 1), "Rubens\n55.2500, 0.0000\n1: 4\n2: 5\n3: 6"},
      {ViewOf(plot, 3) + QPointF(2, 1), "Raphael\n61.0000, 88.1200\n1: 2\n2: 9\n3: 4"},
      {arrow.label.rect.center(), plot->explorer().toolTipAt(arrow.shaft.pointAt(0.5))},
      {QPointF(1, 1), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(plot->explorer().toolTipAt(c.at), c.text);
  EXPECT_TRUE(plot->explorer().toolTipAt(arrow.label.rect.center()).startsWith("2\nAngle: "));
  EXPECT_EQ(plot->canvas()->statusTip(), plot->hintText());
}

TEST_F(PlotExplore, KeyboardWalksThePointsAndSpaceSelects) {
  TableWindow* table = AddPainters(false);
  PlotWindow* plot = RunOn(table);
  PlotCanvas* canvas = plot->canvas();
  canvas->setFocus();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int current;
    QList<int> selected;
  };
  // Below Raphael (61, 88.12), VanDyck (48.4, 40.6) is nearer the straight way down than
  // Titian (100, 62.5), though farther.
  const Case cases[] = {
      {Qt::Key_Down, Qt::NoModifier, 0, {}},  // the first point from none
      {Qt::Key_Space, Qt::NoModifier, 0, {0}},
      {Qt::Key_Up, Qt::NoModifier, 3, {0}},  // only Raphael lies above
      {Qt::Key_Space, Qt::ControlModifier, 3, {0, 3}},
      {Qt::Key_Down, Qt::NoModifier, 4, {0, 3}},
      {Qt::Key_Down, Qt::NoModifier, 1, {0, 3}},  // Rubens, at the bottom
      {Qt::Key_Down, Qt::NoModifier, 1, {0, 3}},  // nothing further down
      {Qt::Key_Space, Qt::NoModifier, 1, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    QTest::keyClick(canvas, c.key, c.modifiers);
    EXPECT_EQ(plot->explorer().currentPoint(), c.current);
    EXPECT_EQ(Selected(plot), c.selected);
  }
  EXPECT_EQ(table->selectedRows(), QList<int>({2}));
}

TEST_F(PlotExplore, GroupsColourThePointsAndShowALegend) {
  TableWindow* table = AddPainters(true);
  PlotWindow* plot = RunOn(table);
  const core::PlotScene& scene = plot->scene();
  EXPECT_EQ(scene.Legend(), QList<core::LegendEntry>({{"Venetian", core::GroupColor(0)},
                                                      {"Flemish", core::GroupColor(1)},
                                                      {"Roman", core::GroupColor(2)}}));
  EXPECT_EQ(scene.Points()[2].rgb, core::GroupColor(0));
  EXPECT_EQ(scene.Points()[4].rgb, core::GroupColor(1));
  QAction* legend = window->action(ActionId::ViewShowLegend);
  EXPECT_TRUE(legend->isChecked());
  // The legend is in the picture: the marker of its first group in its colour.
  const QImage image = plot->chartImage();
  const core::PlotLayout layout = plot->canvas()->plotLayout();
  ASSERT_FALSE(layout.legend.box.isEmpty());
  EXPECT_TRUE(ColorsNear(image.pixelColor(layout.legend.entries[0].marker.toPoint()),
                         QColor::fromRgb(core::GroupColor(0))));
  legend->trigger();
  EXPECT_FALSE(plot->legendShown());
  EXPECT_FALSE(legend->isChecked());
  legend->trigger();
  EXPECT_TRUE(plot->legendShown());
  // The same words keep their colours in a second run.
  PlotWindow* again = RunOn(table);
  EXPECT_EQ(again->scene().Legend(), scene.Legend());
  // A plot without groups has no legend to show.
  PlotWindow* plain = RunOn(AddPainters(false));
  EXPECT_FALSE(plain->legendShown());
  EXPECT_FALSE(legend->isChecked());
}

TEST_F(PlotExplore, AssistiveTechnologySeesPointsAndArrowsAndSelects) {
  TableWindow* table = AddPainters(false);
  PlotWindow* plot = RunOn(table);
  QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(plot->canvas());
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->childCount(), 8);
  struct Case {
    int child;
    QString name, description;
    QAccessible::Role role;
  };
  const Case cases[] = {
      {0, "Titian", "100.00, 62.50", QAccessible::ListItem},
      {3, "Raphael", "61.00, 88.12", QAccessible::ListItem},
      {5, "1", QString(), QAccessible::Graphic},
  };
  const core::TBrixelOutputFile& output = *plot->plot().result.output;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    QAccessibleInterface* item = canvas->child(c.child);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), c.name);
    EXPECT_EQ(item->text(QAccessible::Description),
              c.role == QAccessible::Graphic ? core::ArrowDescription(output, 0) : c.description);
    EXPECT_EQ(item->role(), c.role);
    EXPECT_EQ(item->parent(), canvas);
    EXPECT_EQ(canvas->indexOfChild(item), c.child);
    EXPECT_FALSE(item->rect().isEmpty());
  }
  // The screen rectangle of a point holds its marker.
  EXPECT_TRUE(canvas->child(3)->rect().contains(plot->canvas()->mapToGlobal(ViewOf(plot, 3))));
  // Selecting through the children's actions selects the points and their rows ...
  canvas->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  canvas->child(1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(Selected(plot), QList<int>({1, 3}));
  EXPECT_EQ(table->selectedRows(), QList<int>({2, 4}));
  // ... and a selection made in the table shows in the children's states.
  table->selectRows({1, 5});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(canvas->child(i)->state().selected, i == 0 || i == 4) << i;
  auto* selection = static_cast<PlotCanvasAccessible*>(canvas);
  EXPECT_EQ(selection->selectedItemCount(), 2);
  EXPECT_TRUE(selection->unselect(canvas->child(0)));
  EXPECT_TRUE(selection->select(canvas->child(2)));
  EXPECT_EQ(table->selectedRows(), QList<int>({3, 5}));
  EXPECT_FALSE(selection->select(canvas->child(6)));  // an arrow is not selectable
  EXPECT_TRUE(selection->clear());
  EXPECT_TRUE(table->selectedRows().isEmpty());
}

}  // namespace
}  // namespace brixview::ui
