// Exploring a plot window's map: selection, tooltips, keyboard and search.
#include "workbench/ui/plot_explorer.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "workbench/core/plot/plot_hover.h"
#include "workbench/core/plot/plot_scene.h"
#include "workbench/ui/plot_accessible.h"
#include "workbench/ui/plot_canvas.h"

namespace brixview::ui {

namespace {

// Any key other than the four arrows gives nullopt, so handleKey leaves it to the canvas.
std::optional<core::Direction> DirectionOfKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return core::Direction::Left;
    case Qt::Key_Right:
      return core::Direction::Right;
    case Qt::Key_Up:
      return core::Direction::Up;
    case Qt::Key_Down:
      return core::Direction::Down;
    default:
      return std::nullopt;
  }
}

// The ranges are inclusive. An empty list counts as in view.
bool InView(const core::PlotScene& scene, const QList<int>& points) {
  const core::PlotRanges& ranges = scene.Ranges();
  for (int i : points) {
    const QPointF at = scene.Points()[i].at;
    if (at.x() < ranges.x.min || at.x() > ranges.x.max || at.y() < ranges.y.min ||
        at.y() > ranges.y.max)
      return false;
  }
  return true;
}

}  // namespace

// The filter sees the canvas's events before the canvas does. As the canvas's child, the explorer
// is deleted with it.
PlotExplorer::PlotExplorer(core::PlotScene& scene, const core::RunResult& run, PlotCanvas* canvas)
    : QObject(canvas), scene_(scene), run_(run), canvas_(canvas), links_(run.input.rows) {
  canvas->installEventFilter(this);
  connect(canvas, &PlotCanvas::clicked, this,
          [this](const QPointF& at, Qt::KeyboardModifiers modifiers) {
            // Ctrl turns a click into a toggle; other modifiers are ignored.
            clickAt(at, modifiers & Qt::ControlModifier);
          });
  connect(canvas, &PlotCanvas::bandSelected, this,
          [this](const QRectF& band, Qt::KeyboardModifiers modifiers) {
            // With Ctrl, the band's points are added to the selection instead of replacing it.
            selectInBand(band, modifiers & Qt::ControlModifier);
          });
}

const core::PointSelection& PlotExplorer::selection() const {
  return scene_.Selection();
}

void PlotExplorer::changed(bool byUser) {
  // The canvas redraws first, then assistive technology is told, then listeners get the signal.
  canvas_->selectionChanged();
  NotifySelectionChanged(canvas_);
  emit selectionChanged(byUser);
}

void PlotExplorer::selectPoints(const QList<int>& points, bool add) {
  scene_.Selection().Select(points, add);
  changed(true);
}

void PlotExplorer::togglePoint(int point) {
  scene_.Selection().Click(point, true);
  changed(true);
}

void PlotExplorer::clickAt(const QPointF& at, bool toggle) {
  // Only a hit moves the keyboard point; a miss still goes to Click.
  const std::optional<int> hit = canvas_->hits().PointAt(at);
  if (hit) setCurrentPoint(*hit);
  scene_.Selection().Click(hit, toggle);
  changed(true);
}

void PlotExplorer::selectInBand(const QRectF& band, bool add) {
  selectPoints(canvas_->hits().PointsIn(band), add);
}

bool PlotExplorer::find(const QString& text) {
  const QList<int> found = core::FindPoints(run_.input.observationNames, text);
  // When nothing matches, the selection and the view stay as they were.
  if (found.isEmpty()) return false;
  if (!InView(scene_, found)) {
    // One match out of view is enough to zoom out. The canvas is told so that its layout is
    // rebuilt before the keyboard point is set.
    scene_.ZoomOut();
    canvas_->sceneChanged();
  }
  setCurrentPoint(found.first());
  selectPoints(found);
  return true;
}

QList<int> PlotExplorer::selectedRows() const {
  // Selected points are mapped to table rows through the links.
  return links_.RowsOf(scene_.Selection().Points());
}

void PlotExplorer::selectRows(const QList<int>& rows) {
  scene_.Selection().Select(links_.PointsOf(rows));
  // false, so listeners do not send the selection back to the table it came from.
  changed(false);
}

void PlotExplorer::unlinkTable() {
  // With empty links, selectedRows and selectRows map nothing from now on.
  links_ = core::ObservationRowLinks({});
  scene_.Selection().Clear();
  changed(false);
}

void PlotExplorer::setCurrentPoint(int point) {
  current_ = point;
  canvas_->setFocusPoint(point);
  NotifyFocusPoint(canvas_, point);
}

QString PlotExplorer::toolTipAt(const QPointF& at) {
  // Points are tried before arrows, so where both lie, the point's tooltip wins.
  if (const std::optional<int> point = canvas_->hits().PointAt(at))
    return core::PointToolTip(run_, *point);
  if (const std::optional<int> arrow = canvas_->hits().ArrowAt(at))
    return core::ArrowToolTip(run_, *arrow);
  return {};
}

// Space held with a drag pans the plot, so Space selects on its release, when it panned nothing.
void PlotExplorer::spaceReleased(QKeyEvent* event) {
  if (event->isAutoRepeat() || !spaceSelects_) return;
  spaceSelects_ = false;
  // With no keyboard point, the release does nothing.
  if (current_ < 0) return;
  if (event->modifiers() & Qt::ControlModifier)
    togglePoint(current_);
  else
    selectPoints({current_});
}

bool PlotExplorer::handleKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    if (!event->isAutoRepeat()) spaceSelects_ = true;
    return false;  // the canvas also learns that Space is held
  }
  const std::optional<core::Direction> direction = DirectionOfKey(event->key());
  if (!direction) return false;
  // With no point in that direction, the keyboard point stays, yet the key is still consumed, so
  // the canvas never sees arrow keys.
  if (const std::optional<int> next =
          core::PointToward(canvas_->plotLayout(), current_, *direction))
    setCurrentPoint(*next);
  return true;
}

bool PlotExplorer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != canvas_) return false;
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipAt(help->pos());
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, canvas_);
    // Consumed, so the widget's own tooltip handling does not run as well.
    return true;
  }
  if (event->type() == QEvent::KeyPress) return handleKey(static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
    spaceReleased(static_cast<QKeyEvent*>(event));
  // Any mouse press cancels the pending Space selection, so a Space-and-drag pan does not also
  // select on release.
  if (event->type() == QEvent::MouseButtonPress) spaceSelects_ = false;
  return false;
}

}  // namespace brixview::ui
