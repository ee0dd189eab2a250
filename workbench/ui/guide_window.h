// The user guide inside the workbench: a window with the guide's pages (compiled into the
// program, so that it shows wherever the program is installed) and back, forward and contents.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace brixview::ui {

class GuideWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GuideWindow(QWidget* parent = nullptr);
  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

// Shows the guide window of parent, making it the first time; one per parent.
GuideWindow* ShowGuide(QWidget* parent);

}  // namespace brixview::ui
