// The plot canvas as assistive technology sees it.
#include "workbench/ui/plot_accessible.h"

#include <QWidget>
#include <QWindow>

#include "workbench/core/plot/plot_hover.h"
#include "workbench/core/plot/plot_scene.h"
#include "workbench/ui/plot_canvas.h"
#include "workbench/ui/plot_explorer.h"

namespace brixview::ui {

namespace {

// Only PlotCanvas objects get an interface here, and nullptr is returned for every other object.
QAccessibleInterface* PlotFactory(const QString&, QObject* object) {
  if (auto* canvas = qobject_cast<PlotCanvas*>(object)) return new PlotCanvasAccessible(canvas);
  return nullptr;
}

// The explorer is looked up afresh on every call among the canvas's direct children. A null canvas
// or a missing explorer gives nullptr, which the methods below treat as empty or invalid.
PlotExplorer* ExplorerOf(QWidget* canvas) {
  return canvas ? canvas->findChild<PlotExplorer*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

// The marker of the scene's point in the canvas's layout; empty when it is not drawn.
QRect MarkerRect(PlotCanvas& canvas, int point) {
  // Placed points are searched by their scene index. The marker is a square of markers.size
  // centred on the placed point, rounded outward by toAlignedRect. For example, size 8 at (50, 40)
  // gives an 8 by 8 rect from (46, 36).
  const core::PlotLayout& layout = canvas.plotLayout();
  for (const core::PlacedPoint& placed : layout.points)
    if (placed.index == point) {
      const double r = layout.markers.size / 2;
      return QRectF(placed.at - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect();
    }
  return {};
}

QRect ArrowRect(PlotCanvas& canvas, int arrow) {
  // QList::value returns a default-constructed entry for an index out of range. When the shaft is
  // null, the rect is empty, and otherwise it is the shaft's bounding box joined with its label's
  // rect.
  const core::PlacedArrow& placed = canvas.plotLayout().arrows.value(arrow);
  if (placed.shaft.isNull()) return {};
  return QRectF(placed.shaft.p1(), placed.shaft.p2()).normalized().toAlignedRect().united(
      placed.label.rect.toAlignedRect());
}

}  // namespace

void InstallPlotAccessibility() {
  // The static is initialised once, so the factory is installed at most once, however often this
  // is called.
  static const bool installed = [] {
    QAccessible::installFactory(PlotFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void NotifySelectionChanged(PlotCanvas* canvas) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(canvas, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&event);
}

// Nothing is sent without an active assistive client, while the canvas lacks focus, or for a
// negative point. The child index is the point index, which matches the numbering in child.
void NotifyFocusPoint(PlotCanvas* canvas, int point) {
  if (!QAccessible::isActive() || !canvas->hasFocus() || point < 0) return;
  QAccessibleEvent event(canvas, QAccessible::Focus);
  event.setChild(point);
  QAccessible::updateAccessibility(&event);
}

PlotCanvasAccessible::PlotCanvasAccessible(PlotCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Chart) {}

// Only the ids registered by child are released; a zero entry was never created.
PlotCanvasAccessible::~PlotCanvasAccessible() {
  for (const QAccessible::Id id : children_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

PlotExplorer* PlotCanvasAccessible::explorer() const {
  return ExplorerOf(widget());
}

// Points take child numbers from 0 to PointX.size() − 1, and arrows, one per entry of Angles,
// follow them. For example, 5 points and 3 angles give 8 children, with the arrows at 5 to 7.
int PlotCanvasAccessible::pointCount() const {
  const PlotExplorer* e = explorer();
  return e ? static_cast<int>(e->run().output->PointX.size()) : 0;
}

int PlotCanvasAccessible::childCount() const {
  const PlotExplorer* e = explorer();
  return e ? pointCount() + static_cast<int>(e->run().output->Angles.size()) : 0;
}

// Child interfaces are made on first request and their ids cached, so each index keeps returning
// the same registered object. The cache grows to childCount when needed and never shrinks.
QAccessibleInterface* PlotCanvasAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  if (children_.size() <= index) children_.resize(childCount(), 0);
  if (!children_[index]) {
    const bool arrow = index >= pointCount();
    auto* item = new PlotItemAccessible(static_cast<PlotCanvas*>(widget()), arrow,
                                        arrow ? index - pointCount() : index);
    children_[index] = QAccessible::registerAccessibleInterface(item);
  }
  return QAccessible::accessibleInterface(children_[index]);
}

// This reverses child's numbering, and any interface that is not a plot item gives −1.
int PlotCanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* item = dynamic_cast<const PlotItemAccessible*>(child);
  if (!item) return -1;
  return item->isArrow() ? pointCount() + item->index() : item->index();
}

// x and y are screen coordinates and are mapped into the canvas first. Points are tested before
// arrows, so a point lying over an arrow wins.
QAccessibleInterface* PlotCanvasAccessible::childAt(int x, int y) const {
  const PlotExplorer* e = explorer();
  if (!e) return nullptr;
  auto* canvas = static_cast<PlotCanvas*>(widget());
  const QPointF at = canvas->mapFromGlobal(QPoint(x, y));
  if (const std::optional<int> point = canvas->hits().PointAt(at)) return child(*point);
  if (const std::optional<int> arrow = canvas->hits().ArrowAt(at))
    return child(pointCount() + *arrow);
  return nullptr;
}

QAccessibleInterface* PlotCanvasAccessible::focusChild() const {
  const PlotExplorer* e = explorer();
  if (!e || !widget()->hasFocus() || e->currentPoint() < 0) return nullptr;
  return child(e->currentPoint());
}

int PlotCanvasAccessible::selectedItemCount() const {
  const PlotExplorer* e = explorer();
  return e ? static_cast<int>(e->selection().Points().size()) : 0;
}

// Only points are ever reported as selected, in the order the selection lists them.
QList<QAccessibleInterface*> PlotCanvasAccessible::selectedItems() const {
  QList<QAccessibleInterface*> items;
  if (const PlotExplorer* e = explorer())
    for (int point : e->selection().Points()) items.append(child(point));
  return items;
}

// Arrows and unknown items return false, because only indexes below pointCount can be selected.
bool PlotCanvasAccessible::select(QAccessibleInterface* item) {
  const int index = indexOfChild(item);
  PlotExplorer* e = explorer();
  if (!e || index < 0 || index >= pointCount()) return false;
  e->selectPoints({index}, true);
  return true;
}

// A point is toggled only when it is already selected, so unselect never selects. It returns true
// even when there was nothing to clear.
bool PlotCanvasAccessible::unselect(QAccessibleInterface* item) {
  const int index = indexOfChild(item);
  PlotExplorer* e = explorer();
  if (!e || index < 0 || index >= pointCount()) return false;
  if (e->selection().Contains(index)) e->togglePoint(index);
  return true;
}

bool PlotCanvasAccessible::clear() {
  PlotExplorer* e = explorer();
  if (!e) return false;
  e->selectPoints({});
  return true;
}

PlotItemAccessible::PlotItemAccessible(PlotCanvas* canvas, bool arrow, int index)
    : canvas_(canvas), arrow_(arrow), index_(index) {}

PlotExplorer* PlotItemAccessible::explorer() const {
  return ExplorerOf(canvas_);
}

// An item stays valid only while its canvas exists and still has an explorer child.
bool PlotItemAccessible::isValid() const {
  return explorer() != nullptr;
}

QWindow* PlotItemAccessible::window() const {
  return canvas_ ? canvas_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PlotItemAccessible::parent() const {
  return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
}

// Names come from the input's name lists by index, and value gives an empty string past the end of
// a list.
QString PlotItemAccessible::text(QAccessible::Text t) const {
  const PlotExplorer* e = explorer();
  if (!e) return {};
  const core::RunResult& run = e->run();
  if (t == QAccessible::Name)
    return arrow_ ? run.input.variableNames.value(index_)
                  : run.input.observationNames.value(index_);
  if (t == QAccessible::Description)
    return arrow_ ? core::ArrowDescription(*run.output, index_)
                  : core::PointDescription(*run.output, index_);
  return {};
}

// The canvas-local rect is shifted to screen coordinates. An item that is not drawn gives an empty
// rect, which state marks as invisible and offscreen.
QRect PlotItemAccessible::rect() const {
  if (!canvas_) return {};
  const QRect local = arrow_ ? ArrowRect(*canvas_, index_) : MarkerRect(*canvas_, index_);
  return local.isEmpty() ? QRect() : local.translated(canvas_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role PlotItemAccessible::role() const {
  return arrow_ ? QAccessible::Graphic : QAccessible::ListItem;
}

QAccessible::State PlotItemAccessible::state() const {
  QAccessible::State state;
  const PlotExplorer* e = explorer();
  if (!e) {
    state.invalid = true;
    return state;
  }
  if (rect().isEmpty()) state.invisible = state.offscreen = true;
  // Arrows are never selectable or focusable; only points carry selection and focus state.
  if (!arrow_) {
    state.selectable = state.focusable = true;
    state.multiSelectable = true;
    state.selected = e->selection().Contains(index_);
    state.focused = canvas_->hasFocus() && e->currentPoint() == index_;
  }
  return state;
}

// Only the action interface is offered. Arrows offer it too, but they list no actions and doAction
// ignores them.
void* PlotItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

QStringList PlotItemAccessible::actionNames() const {
  if (arrow_) return {};
  return {pressAction(), toggleAction(), setFocusAction()};
}

void PlotItemAccessible::doAction(const QString& actionName) {
  PlotExplorer* e = explorer();
  if (!e || arrow_) return;
  if (actionName == pressAction()) e->selectPoints({index_});
  if (actionName == toggleAction()) e->togglePoint(index_);
  // The canvas takes focus before the current point is set.
  if (actionName == setFocusAction()) {
    canvas_->setFocus();
    e->setCurrentPoint(index_);
  }
}

}  // namespace brixview::ui
