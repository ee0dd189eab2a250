// The user guide inside the workbench.
#include "workbench/ui/guide_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace brixview::ui {

namespace {

// The start page is read from the program's Qt resources, not from the file system.
const QUrl kGuideStart(QStringLiteral("qrc:/guide/index.html"));

QPushButton* Button(const QString& text, const QString& themeIcon, QWidget* parent) {
  auto* button = new QPushButton(QIcon::fromTheme(themeIcon), text, parent);
  // Not auto-default, so none of the navigation buttons is turned into a default button by focus.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

GuideWindow::GuideWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("GuideWindow"));
  setWindowTitle(tr("Visual Brixel User Guide"));
  // Links to outside pages are handed to the system's browser instead of being loaded in this one.
  browser_->setOpenExternalLinks(true);
  auto* back = Button(tr("&Back"), QStringLiteral("go-previous"), this);
  auto* forward = Button(tr("&Forward"), QStringLiteral("go-next"), this);
  auto* contents = Button(tr("&Contents"), QStringLiteral("go-home"), this);
  // Both buttons start disabled; the browser's backwardAvailable and forwardAvailable signals,
  // connected below, enable them as history builds up.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addWidget(contents);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  // Loaded after the connections, so the history signals from the first page already reach the
  // buttons.
  browser_->setSource(kGuideStart);
  resize(920, 720);
}

GuideWindow* ShowGuide(QWidget* parent) {
  // Searched only among parent's direct children, by type. A guide that is already open is reused
  // and keeps its current page. parent must not be null.
  auto* guide = parent->findChild<GuideWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!guide) guide = new GuideWindow(parent);
  guide->show();
  // raise and activateWindow bring an existing guide in front of other windows instead of leaving
  // it hidden behind them.
  guide->raise();
  guide->activateWindow();
  return guide;
}

}  // namespace brixview::ui
