// Exploring a plot window's map: selecting points with the mouse, the keyboard, a search or
// the table, tooltips on points and arrows, and the table rows the points stand for.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "workbench/core/plot/plot_selection.h"
#include "workbench/core/run/run_driver.h"

class QKeyEvent;

namespace brixview::core {
class PlotScene;
}

namespace brixview::ui {

class PlotCanvas;

class PlotExplorer : public QObject {
  Q_OBJECT

 public:
  // Explores the scene of the run drawn on the canvas; the explorer is the canvas's child.
  PlotExplorer(core::PlotScene& scene, const core::RunResult& run, PlotCanvas* canvas);

  const core::PlotScene& scene() const { return scene_; }
  const core::RunResult& run() const { return run_; }
  PlotCanvas* canvas() const { return canvas_; }
  const core::PointSelection& selection() const;

  // Changes the selection as the user asked it: the table follows.
  void selectPoints(const QList<int>& points, bool add = false);
  void togglePoint(int point);
  void clickAt(const QPointF& at, bool toggle);
  void selectInBand(const QRectF& band, bool add);
  // Selects the points whose names contain the text and zooms out when one of them is out of
  // view; false when there is none (the selection then stays).
  bool find(const QString& text);

  // The table rows of the points, followed through the table's edits.
  core::ObservationRowLinks& links() { return links_; }
  QList<int> selectedRows() const;
  // The table selected these rows: their points become the selection, the table is not told.
  void selectRows(const QList<int>& rows);
  // The table's window is gone: the selection ends with it.
  void unlinkTable();

  // The point the keyboard is on, -1 for none.
  int currentPoint() const { return current_; }
  void setCurrentPoint(int point);

  // The tooltip of what lies at a view position: a point, else an arrow; empty for nothing.
  QString toolTipAt(const QPointF& at);

 signals:
  // The selection changed; byUser: in the plot (the table should follow), not from the table.
  void selectionChanged(bool byUser);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void changed(bool byUser);
  bool handleKey(QKeyEvent* event);
  void spaceReleased(QKeyEvent* event);

  core::PlotScene& scene_;
  const core::RunResult& run_;
  PlotCanvas* canvas_;
  core::ObservationRowLinks links_;
  int current_ = -1;
  // Space was pressed and no drag has panned since: its release selects.
  bool spaceSelects_ = false;
};

}  // namespace brixview::ui
