/*
 * Runs the program as a child process for the tests and collects its exit code and both output
 * streams. runProgram() joins startProgram() and finish(); a test that has to act while the child
 * runs can call the two halves itself, in that order.
 */
#include "program_run.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace vornaxel::test {

QProcessEnvironment headless(const char* platform) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  // English, whatever the locale the tests run in; a test that wants another sets it.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  // Where a desktop session keeps it; without one Qt warns on standard error.
  static const QTemporaryDir runtimeFolder;
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
  // With a null platform the variable stays unset, so the child is left with neither a display nor
  // a named platform plugin.
  if (platform != nullptr) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
  }
  return env;
}

void startProgram(QProcess& process, const QStringList& arguments, const QByteArray& input,
                  const char* platform, const QString& program) {
  process.setProcessEnvironment(headless(platform));
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForStarted());
  process.write(input);
  // The channel closes once the buffered input has been written, and a child that reads standard
  // input to its end would wait forever without this.
  process.closeWriteChannel();
}

Outcome finish(QProcess& process) {
  // Waiting also keeps the pipes moving: pending input is sent and output is gathered, so a long
  // answer does not block the child.
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Outcome runProgram(const QStringList& arguments, const QByteArray& input, const char* platform,
                   const QString& program) {
  QProcess process;
  startProgram(process, arguments, input, platform, program);
  return finish(process);
}

void expectOneLineRefusal(const Outcome& result, int exitCode, const std::string& label) {
  EXPECT_EQ(result.exitCode, exitCode) << label << ": " << result.err.toStdString();
  EXPECT_TRUE(result.out.isEmpty()) << label;
  EXPECT_TRUE(result.err.startsWith("vornaxel: ")) << label << ": " << result.err.toStdString();
  EXPECT_EQ(result.err.count('\n'), 1) << label << ": " << result.err.toStdString();
}

QStringList args(std::initializer_list<const char*> utf8) {
  QStringList list;
  for (const char* arg : utf8) {
    list.append(QString::fromUtf8(arg));
  }
  return list;
}

}  // namespace vornaxel::test
