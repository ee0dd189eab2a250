// The plot canvas as assistive technology sees it: one child per observation point (its name,
// its coordinates, whether it is selected, where it is on screen) and one per variable arrow
// (its name, its angle and correlation). Points are selected through the children's actions
// and the canvas's selection methods, and report selections made any other way.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

namespace brixview::ui {

class PlotCanvas;
class PlotExplorer;

// Makes plot canvases known to the accessibility framework; done once, on the first call.
void InstallPlotAccessibility();
// Tell assistive technology that the canvas's selection, or its keyboard point, changed.
void NotifySelectionChanged(PlotCanvas* canvas);
void NotifyFocusPoint(PlotCanvas* canvas, int point);

class PlotCanvasAccessible : public QAccessibleWidget {
 public:
  explicit PlotCanvasAccessible(PlotCanvas* canvas);
  ~PlotCanvasAccessible() override;

  // Children: the points in the run's order, then the arrows.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // The selection of points, in the manner of a selection interface.
  int selectedItemCount() const;
  QList<QAccessibleInterface*> selectedItems() const;
  bool select(QAccessibleInterface* item);
  bool unselect(QAccessibleInterface* item);
  bool clear();

 private:
  PlotExplorer* explorer() const;
  int pointCount() const;

  mutable QList<QAccessible::Id> children_;  // 0: not made yet
};

// One point or arrow of a plot canvas.
class PlotItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PlotItemAccessible(PlotCanvas* canvas, bool arrow, int index);

  bool isArrow() const { return arrow_; }
  int index() const { return index_; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // Points: Press selects only this point, Toggle adds or removes it, SetFocus puts the
  // keyboard on it.
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  PlotExplorer* explorer() const;

  QPointer<PlotCanvas> canvas_;
  bool arrow_;
  int index_;
};

}  // namespace brixview::ui
