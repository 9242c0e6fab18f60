#include "virtualdisplay.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace vellacor::test {

namespace {

// The display number Xvfb writes to the descriptor once it takes connections.
QString readDisplay(int fd)
{
    QByteArray number;
    const QDeadlineTimer deadline(15000);
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(deadline.remainingTime())) <= 0)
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
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTest(server_);
    server_.start();
    close(fds[1]);
    if (server_.waitForStarted(5000))
        display_ = readDisplay(fds[0]);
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
