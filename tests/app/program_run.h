#pragma once

// The program run as scripts run it: a real process, its standard streams and exit code.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>

namespace vornaxel::test {

struct Outcome {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// No display anywhere, and `platform` as the Qt platform (none when null).
QProcessEnvironment headless(const char* platform);

void startProgram(QProcess& process, const QStringList& arguments, const QByteArray& input,
                  const char* platform, const QString& program = QStringLiteral(VORNAXEL_PROGRAM));

Outcome finish(QProcess& process);

// A platform that does not exist by default: a text mode that started a GUI application would
// die on it.
Outcome runProgram(const QStringList& arguments, const QByteArray& input = {},
                   const char* platform = "no-such-platform",
                   const QString& program = QStringLiteral(VORNAXEL_PROGRAM));

// A refusal as scripts expect it: nothing on standard output, one line on standard error.
void expectOneLineRefusal(const Outcome& result, int exitCode, const std::string& label);

QStringList args(std::initializer_list<const char*> utf8);

}  // namespace vornaxel::test
