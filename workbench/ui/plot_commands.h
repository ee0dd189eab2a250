// What the View menu and the plot commands ask of the active plot window. A plot window
// derives from ChildWindow (kind Plot) and from this interface; the main window finds it with
// dynamic_cast and keeps the captions, prompts and check marks to itself.
#pragma once

namespace brixview::ui {

class ChildWindow;

class PlotCommands {
 public:
  virtual ~PlotCommands() = default;

  // The point series (observations map) and the arrow series (variables map).
  virtual bool pointsShown() const = 0;
  virtual bool arrowsShown() const = 0;
  virtual void setPointsShown(bool shown) = 0;
  virtual void setArrowsShown(bool shown) = 0;
  virtual void setLabelsShown(bool shown) = 0;
  // Title and Footer...: the plot edits its title and footer with the prompter's dialog.
  virtual void editTitleFooter() = 0;
  virtual int arrowRadius() const = 0;
  virtual void setArrowRadius(int radius) = 0;
  virtual int pointSize() const = 0;
  virtual void setPointSize(int size) = 0;
  virtual void setProportionalArrows(bool proportional) = 0;
  // Undoes the zoom.
  virtual void zoomOut() = 0;
  // Produce Text Output: a new text output window for this plot; the main window adds it to
  // its frame and owns it from then on.
  virtual ChildWindow* createTextOutput() = 0;
  // Export Output...: the export dialog, then the files.
  virtual void exportOutput() = 0;
};

}  // namespace brixview::ui
