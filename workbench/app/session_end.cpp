// The end of the session: recovery files first.
#include "workbench/app/session_end.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "workbench/ui/main_window.h"

namespace brixview::app {

namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe calls here: the number goes through the pipe to the event loop.
void OnSignal(int number) {
  const int saved = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void WriteRecoveryAtSessionEnd(ui::MainWindow& window) {
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.writeRecovery(); });
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    char number = 0;
    if (read(signalPipe[0], &number, 1) != 1) return;
    window.writeRecovery();
    // Leaves every event loop, a modal dialog's included.
    QCoreApplication::exit(128 + number);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
}

}  // namespace brixview::app
