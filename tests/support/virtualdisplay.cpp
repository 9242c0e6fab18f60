#include "virtualdisplay.h"

#include "hungtest.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <cerrno>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace vellacor::test {

namespace {

// The display number Xvfb writes to the descriptor once it takes connections.
QString readDisplay(int fd, const QDeadlineTimer& deadline)
{
    QByteArray number;
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, millisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char c;
        if (read(fd, &c, 1) != 1)
            break;
        number.append(c);
    }
    number = number.trimmed();
    return number.isEmpty() ? QString() : u':' + QString::fromLatin1(number);
}

} // namespace

void endWithTest(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

VirtualDisplay::VirtualDisplay()
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // Without -noreset the server starts afresh whenever its last client
    // leaves, and drops a client that connects meanwhile: a test's xwininfo
    // done before the program it watches has connected would cost the
    // program its connection.
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-noreset"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTest(server_);
    // A loaded machine may take many seconds to start the server and to
    // compile its keymap: the wait ends when the server writes its number.
    const QDeadlineTimer deadline(hungTestDeadline);
    server_.start();
    close(fds[1]);
    if (server_.waitForStarted(millisecondsLeft(deadline)))
        display_ = readDisplay(fds[0], deadline);
    close(fds[0]);
}

VirtualDisplay::~VirtualDisplay()
{
    server_.terminate();
    if (!server_.waitForFinished(5000))
        server_.kill();
    server_.waitForFinished(1000);
}

} // namespace vellacor::test
