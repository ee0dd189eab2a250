// The main window's View commands on the active plot and its Window commands.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>

#include "workbench/core/app/menu_state.h"
#include "workbench/core/app/table_commands.h"
#include "workbench/core/app/window_layout.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/prompter.h"

namespace brixview::ui {

using core::ActionId;

// observations chooses the layer to flip: points when true, arrows when false. Both menu captions
// are then worked out from both layers' new states, so each caption matches the layer it controls.
void MainWindow::toggleMap(bool observations) {
  PlotWindow* plot = activePlot();
  if (!plot) return;
  if (observations)
    plot->setPointsShown(!plot->pointsShown());
  else
    plot->setArrowsShown(!plot->arrowsShown());
  const core::MapCaptions captions = core::MapCaptionsFor(plot->pointsShown(), plot->arrowsShown());
  action(ActionId::ViewHideObservations)->setText(captions.observations);
  action(ActionId::ViewHideVariables)->setText(captions.variables);
}

// The action's caption is the only record of the labels state. LabelsToggle reads the present text
// and returns whether to hide the labels along with the caption to show next.
void MainWindow::toggleLabels() {
  PlotWindow* plot = activePlot();
  if (!plot) return;
  QAction* labels = action(ActionId::ViewHideLabels);
  const core::LabelsStep step = core::LabelsToggle(labels->text());
  plot->setLabelsShown(!step.hideLabels);
  labels->setText(step.newCaption);
}

// This serves both Arrows Size and Point Size, and any id other than ViewArrowsSize is handled as
// Point Size. The input starts with the plot's current value in decimal. A reply that
// NumberFromReply turns down leaves the plot as it was.
void MainWindow::askPlotNumber(ActionId id) {
  PlotWindow* plot = activePlot();
  if (!plot) return;
  const bool arrows = id == ActionId::ViewArrowsSize;
  const core::ValuePrompt prompt = core::PromptFor(id);
  const QString current = QString::number(arrows ? plot->arrowRadius() : plot->pointSize());
  const std::optional<int> value =
      core::NumberFromReply(prompter_.inputValue(prompt.caption, prompt.prompt, current));
  if (!value) return;
  if (arrows)
    plot->setArrowRadius(*value);
  else
    plot->setPointSize(*value);
}

// Without an active plot the check mark still flips, but no plot changes.
void MainWindow::toggleProportionalArrows() {
  // The action has already flipped its check mark.
  if (PlotWindow* plot = activePlot())
    plot->setProportionalArrows(action(ActionId::ViewPropArrows)->isChecked());
}

void MainWindow::connectViewCommands() {
  onTriggered(ActionId::ViewHideObservations, [this] { toggleMap(true); });
  onTriggered(ActionId::ViewHideVariables, [this] { toggleMap(false); });
  onTriggered(ActionId::ViewHideLabels, [this] { toggleLabels(); });
  onActive(ActionId::ViewTitleAndFooter, &MainWindow::activePlot, &PlotWindow::editTitleFooter);
  onTriggered(ActionId::ViewArrowsSize, [this] { askPlotNumber(ActionId::ViewArrowsSize); });
  onTriggered(ActionId::ViewPointSize, [this] { askPlotNumber(ActionId::ViewPointSize); });
  onTriggered(ActionId::ViewPropArrows, [this] { toggleProportionalArrows(); });
  onActive(ActionId::ViewRectangle, &MainWindow::activePlot, &PlotWindow::resizeAsRectangle);
  onActive(ActionId::ViewZoomOut, &MainWindow::activePlot, &PlotWindow::zoomOut);
  onTriggered(ActionId::ViewTextOutput, [this] { produceTextOutput(); });
}

namespace {

// The child windows that are neither minimised nor hidden, in the order they were opened.
QList<QMdiSubWindow*> OpenSubWindows(const QMdiArea& area) {
  QList<QMdiSubWindow*> open;
  // Creation order keeps the tiling order steady, whichever window was activated last.
  for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder))
    if (!sub->isMinimized() && !sub->isHidden()) open.append(sub);
  return open;
}

}  // namespace

// Only windows that are neither minimised nor hidden are tiled. The core function must return at
// least n rectangles inside the viewport. Each window gets showNormal before setGeometry, so a
// maximised one leaves that state before it is placed. With no open windows nothing moves.
void MainWindow::tileWindows(bool oneAboveTheOther) {
  const QList<QMdiSubWindow*> open = OpenSubWindows(*mdiArea_);
  const QRect area = mdiArea_->viewport()->rect();
  const int n = static_cast<int>(open.size());
  const QList<QRect> rects =
      oneAboveTheOther ? core::TileOneAboveTheOther(area, n) : core::TileSideBySide(area, n);
  for (int i = 0; i < n; ++i) {
    open[i]->showNormal();
    open[i]->setGeometry(rects[i]);
  }
}

// The first minimised window's size is used for every icon, and only positions change, in creation
// order. With nothing minimised the method returns before any layout is computed.
void MainWindow::arrangeIcons() {
  QList<QMdiSubWindow*> minimized;
  for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder))
    if (sub->isMinimized()) minimized.append(sub);
  if (minimized.isEmpty()) return;
  const QList<QRect> rects = core::ArrangeIcons(mdiArea_->viewport()->rect(),
                                                minimized.first()->size(),
                                                static_cast<int>(minimized.size()));
  for (int i = 0; i < minimized.size(); ++i) minimized[i]->move(rects[i].topLeft());
}

// Windows are minimised in reverse creation order, so the first-created window is minimised last.
void MainWindow::minimizeAll() {
  const QList<QMdiSubWindow*> subs = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  std::for_each(subs.rbegin(), subs.rend(), [](QMdiSubWindow* sub) { sub->showMinimized(); });
}

// Cascade uses QMdiArea's own layout, while tiling and arranging use the core layouts above. Tile
// Horizontal places windows one above the other, and Tile Vertical places them side by side.
void MainWindow::connectWindowCommands() {
  onTriggered(ActionId::WindowCascade, [this] { mdiArea_->cascadeSubWindows(); });
  onTriggered(ActionId::WindowTileHorizontal, [this] { tileWindows(true); });
  onTriggered(ActionId::WindowTileVertical, [this] { tileWindows(false); });
  onTriggered(ActionId::WindowArrange, [this] { arrangeIcons(); });
  onTriggered(ActionId::WindowMinimizeAll, [this] { minimizeAll(); });
}

// Every action after the first windowMenuCommands_ ones is deleted, including the old separator,
// and Qt takes a deleted action off the menu. Then a fresh list is built.
void MainWindow::updateWindowMenu() {
  // The five commands, then one entry per child window, the active one checked.
  const QList<QAction*> entries = windowMenu_->actions();
  for (qsizetype i = windowMenuCommands_; i < entries.size(); ++i) delete entries[i];
  const QList<QMdiSubWindow*> subs = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  if (!subs.isEmpty()) windowMenu_->addSeparator();
  for (int i = 0; i < subs.size(); ++i) {
    QMdiSubWindow* sub = subs[i];
    // Only the first nine entries get a keyboard mnemonic. For example, the third window titled
    // Plot becomes "&3 Plot", while the tenth gets "10 " with no ampersand.
    const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
    QAction* entry = windowMenu_->addAction(number + sub->windowTitle());
    entry->setCheckable(true);
    entry->setChecked(sub == mdiArea_->currentSubWindow());
    // The entry activates its own subwindow through the pointer captured when the menu was last
    // rebuilt.
    connect(entry, &QAction::triggered, this, [this, sub] { mdiArea_->setActiveSubWindow(sub); });
  }
}

}  // namespace brixview::ui
