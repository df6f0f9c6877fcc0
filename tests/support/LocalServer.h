#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// A server script of tests/support run by Debian's Python on 127.0.0.1 for one test: started
// on a free port, stopped when the object goes.
class CLocalServer {
public:
    CLocalServer(const QString& script, const QStringList& arguments);
    ~CLocalServer();
    CLocalServer(const CLocalServer&) = delete;
    CLocalServer& operator=(const CLocalServer&) = delete;

    // 0 when the server did not start.
    int Port() const { return m_port; }
    QString Error() const { return m_error; }

private:
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

// An address that no server listens on: a port that was free a moment ago.
int UnusedPort();
