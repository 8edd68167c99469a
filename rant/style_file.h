#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

#include "rant/rant_style.h"

namespace vornaxel {

// Limits that keep a hand-written style readable in the window and cheap to read.
inline constexpr qsizetype kMaxStyleFileBytes = 64 * 1024;
inline constexpr qsizetype kMaxStyleQuestions = 12;
inline constexpr qsizetype kMaxStyleGenderChoices = 12;
inline constexpr qsizetype kMaxStyleLines = 60;
inline constexpr qsizetype kMaxStyleLineCharacters = 500;
// Texts shown in the window, in characters (code points): the chooser's name and tooltip, the
// boxes' labels and greyed examples, the gender choices and what {gender} becomes.
inline constexpr qsizetype kMaxStyleNameCharacters = 40;
inline constexpr qsizetype kMaxStyleDescriptionCharacters = 200;
inline constexpr qsizetype kMaxStyleLabelCharacters = 40;  // gender, choices, questions
inline constexpr qsizetype kMaxStyleWordCharacters = 40;
inline constexpr qsizetype kMaxStyleExampleCharacters = 60;
// Messages given for one file; past them, one more line tells how many were left out.
inline constexpr qsizetype kMaxStyleMessages = 20;

struct StyleReading {
  std::optional<RantStyle> style;  // set exactly when `messages` is empty
  QStringList messages;            // "FILE:LINE:COLUMN: message", in the file's order
};

// A style's id: its file name without the folder and without `.toml` in any case. Ids are
// compared without case (see sameStyleId), as file names are on a Windows disk.
QString styleIdFromFileName(const QString& fileName);

bool sameStyleId(const QString& a, const QString& b);

// Reads a style file (UTF-8 TOML). `fileName` names the file in messages and gives the id.
StyleReading readStyle(QByteArrayView bytes, const QString& fileName);

}  // namespace vornaxel
