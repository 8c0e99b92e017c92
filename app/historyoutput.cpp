/*
 * Answers --stats and --export without a window. runHistoryOutput checks the export target and the
 * history file, opens the history read-only, prints the statistics and then streams every stored
 * game as CSV or JSON. writeGames formats the rows and feeds them to a Sink, which gathers UTF-8
 * text and hands it in blocks to a write function. That function writes either straight to
 * standard output or to a temporary file, which exportToFile then links or renames onto the
 * target. System errors are read from errno right after the call that failed, so the order of
 * calls around those reads matters.
 */
#include "app/historyoutput.h"

#include "history/history.h"
#include "history/historycommands.h"
#include "screens/settings/viewsettings.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexora {

namespace {

// Writes UTF-8 through stdio; callers escape text from outside before passing it.
void print(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + escapedForTerminal(text) + QLatin1Char('\'');
}

// A notice of the history ("the history ... .") as one line of ours.
QString noticeLine(const QString& notice) {
    return QStringLiteral("lexora: %1\n").arg(escapedForTerminal(notice));
}

QString jsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// The whole-number types a row can carry; all of them are turned into text through toLongLong.
bool isInteger(const QVariant& v) {
    const int type = v.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::ULongLong ||
           type == QMetaType::UInt;
}

// One JSON value for a cell of the named column: null stays null; a practice value of 0 or 1
// becomes false or true, since (v | 1) == 1 holds only for those two; other integers and doubles
// become numbers; an empty daily_date becomes null; anything else becomes a string.
QString jsonValue(const QString& column, const QVariant& v) {
    if (v.isNull()) return QStringLiteral("null");
    if (column == QLatin1String("practice") && isInteger(v) && (v.toLongLong() | 1) == 1)
        return v.toLongLong() ? QStringLiteral("true") : QStringLiteral("false");
    if (isInteger(v)) return QString::number(v.toLongLong()); // whole, whatever its size
    // 17 significant digits let a reader get back the very same double.
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 17);
    if (column == QLatin1String("daily_date") && v.toString().isEmpty())
        return QStringLiteral("null");
    return jsonString(v.toString());
}

// Writes in blocks: the export never holds more than a block in memory.
class Sink {
  public:
    explicit Sink(std::function<bool(const QByteArray&)> write) : write_(std::move(write)) {}
    // Appends the text as UTF-8 and writes once 64 KiB or more has gathered, so one block can pass
    // 64 KiB by the size of the last text added. It reports nothing itself; callers ask ok().
    void add(const QString& text) {
        buffer_ += text.toUtf8();
        if (buffer_.size() >= 64 * 1024) flush();
    }
    // After the first failed write, ok_ stays false and later blocks are dropped without being
    // written; the buffer is emptied either way, so a failure does not let memory grow.
    bool flush() {
        if (ok_ && !buffer_.isEmpty()) ok_ = write_(buffer_);
        buffer_.clear();
        return ok_;
    }
    bool ok() const { return ok_; }

  private:
    std::function<bool(const QByteArray&)> write_;
    QByteArray buffer_;
    bool ok_ = true;
};

// Writes a header for CSV or an opening bracket for JSON, then one record per stored row, then the
// closing bracket for JSON. In JSON, first decides whether a record is led by a comma, so two
// games give '[\n  {...},\n  {...}\n]\n' and none gives '[]\n'. Returns true only when the history
// was read through and every block was written.
bool writeGames(const History& history, bool json, Sink& out) {
    const QStringList& columns = History::exportColumns();
    bool first = true;
    if (json)
        out.add(QStringLiteral("["));
    else
        out.add(columns.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
    const bool read = history.forEachExportRow([&](const QVariantList& row) {
        QString line;
        if (json) {
            line = first ? QStringLiteral("\n  {") : QStringLiteral(",\n  {");
            for (qsizetype i = 0; i < columns.size(); ++i)
                line += (i ? QStringLiteral(", ") : QString()) + jsonString(columns[i]) +
                        QStringLiteral(": ") + jsonValue(columns[i], row[i]);
            line += QLatin1Char('}');
        } else {
            // CSV keeps the row's own order, to line up with the header taken from exportColumns;
            // each record ends in CRLF.
            for (qsizetype i = 0; i < row.size(); ++i)
                line += (i ? QStringLiteral(",") : QString()) + csvField(row[i]);
            line += QStringLiteral("\r\n");
        }
        first = false;
        out.add(line);
        // The callback returns the sink's state after each row.
        return out.ok();
    });
    if (json) out.add(first ? QStringLiteral("]\n") : QStringLiteral("\n]\n"));
    return read && out.flush();
}

// Writes every byte, looping over partial writes and retrying when a signal interrupts the call.
// Any other failure, or a write of zero bytes, returns false with errno as the failing call left
// it.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return true;
}

// Text for the current errno, so it must be called straight after the failing call.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes the export into a new file beside `file`, then puts it in place in one step: the
// target is either as it was or the whole export.
QString exportToFile(const History& history, const QString& file, bool force) {
    // The temporary file sits in the target's own folder, named '.name.XXXXXX' after it, so the
    // final link or rename stays within one file system.
    const QFileInfo target(file);
    QTemporaryFile temporary(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary.open()) return temporary.errorString();
    const int fd = int(temporary.handle());
    // The file gets the permissions a new file would, or the replaced file's own.
    struct stat old {};
    // With force and an existing file, that file's permission bits are kept, setuid, setgid and
    // sticky included. Otherwise umask is read by setting it and putting it back, so a umask of
    // 022 gives 0644.
    mode_t mode = 0;
    if (force && ::stat(QFile::encodeName(file).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    int error = 0;
    // The sink saves errno as soon as a write fails, before anything else can change it, so the
    // message names the write's own error.
    Sink sink([fd, &error](const QByteArray& bytes) {
        if (writeAll(fd, bytes)) return true;
        error = errno;
        return false;
    });
    // JSON when the name ends in .json in any letter case, CSV otherwise. A failure with no saved
    // error came from reading the history.
    if (!writeGames(history, file.endsWith(QLatin1String(".json"), Qt::CaseInsensitive), sink))
        return error ? QString::fromLocal8Bit(std::strerror(error))
                     : QStringLiteral("the history could not be read");
    // The data reaches the disk before the name does, so the target never names a half-written
    // file.
    if (::fsync(fd) != 0) return systemError();
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(file);
    // With force, rename replaces a regular file at the target in one step. Without force, link
    // fails if the name is taken, so nothing that appeared there is overwritten.
    if (force) {
        if (::rename(from.constData(), to.constData()) != 0) return systemError();
    } else if (::link(from.constData(), to.constData()) != 0) {
        // Something appeared there meanwhile: it is not replaced. A file system without hard
        // links (FAT) gets the rename, having just been seen empty.
        if (errno == EEXIST)
            return QStringLiteral("a file of that name appeared while the export was written; "
                                  "it was left as it is");
        if (::rename(from.constData(), to.constData()) != 0) return systemError();
    }
    return {};
}

} // namespace

// Null gives an empty field and numbers are written bare, so a negative number gets no apostrophe;
// only text does. The text =SUM(A1) becomes '=SUM(A1), a,b becomes "a,b", and say "hi" becomes
// "say ""hi""" with each inner quote doubled.
QString csvField(const QVariant& value) {
    if (value.isNull()) return {};
    if (isInteger(value)) return QString::number(value.toLongLong());
    if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 17);
    QString text = value.toString();
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// symlink_status does not follow a link, so a link is reported as one, showing its target, and is
// never written through. A path that is not there is accepted; anything else that is not a regular
// file is refused, and so is a regular file without force, each with a reason worded to follow
// 'it'.
QString exportTargetRefusal(const QString& file, bool force) {
    if (file == QLatin1String("-")) return {};
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path native(QFile::encodeName(file).toStdString());
    const fs::file_status status = fs::symlink_status(native, ec);
    switch (status.type()) {
    case fs::file_type::not_found:
        return {}; // a folder that is not there is said when the file cannot be made
    case fs::file_type::regular:
        return force ? QString() : QStringLiteral("it already exists; add --force to replace it");
    case fs::file_type::symlink:
        return QStringLiteral("it is a symbolic link (to %1); name the file itself")
            .arg(quoted(QString::fromLocal8Bit(fs::read_symlink(native, ec).c_str())));
    case fs::file_type::directory:
        return QStringLiteral("it is a folder");
    case fs::file_type::fifo:
        return QStringLiteral("it is a named pipe (FIFO); use '-' to write to standard output");
    case fs::file_type::character:
    case fs::file_type::block:
        return QStringLiteral("it is a device; use '-' to write to standard output");
    case fs::file_type::socket:
        return QStringLiteral("it is a socket");
    default:
        // Any other status, such as a failed lookup, gives the system's message when there is one.
        return ec ? QString::fromLocal8Bit(ec.message().c_str())
                  : QStringLiteral("it is not a regular file");
    }
}

// Works in a fixed order: the export target is judged before the history is touched, then the
// history file is found, opened read-only and summed up for --stats, and the export comes last.
// With both options, the figures therefore come before the CSV on standard output.
int runHistoryOutput(const CommandLine& line) {
    const QString exportFile = line.exportTo.value_or(QString());
    if (!exportFile.isEmpty()) {
        if (const QString refusal = exportTargetRefusal(exportFile, line.force);
            !refusal.isEmpty()) {
            print(stderr, QStringLiteral("lexora: --export %1: %2\n")
                              .arg(quoted(exportFile), escapedForTerminal(refusal)));
            return 2;
        }
    }
    // For a history with nothing in it: --stats prints the reason as its answer, and an export
    // ends with status 1, since no file was written. --stats alone ends with 0.
    const auto nothing = [&](const QString& why) {
        if (line.stats) print(stdout, why + QLatin1Char('\n'));
        if (!exportFile.isEmpty()) {
            print(stderr, QStringLiteral("lexora: nothing was exported: %1\n").arg(why));
            return 1;
        }
        return 0;
    };
    // An explicit --database is checked by History::refusalOf and is read even when the setting to
    // keep a history is off; only the usual place depends on that setting.
    QString path = line.database;
    if (!path.isEmpty()) {
        if (const QString refusal = History::refusalOf(path); !refusal.isEmpty()) {
            print(stderr, QStringLiteral("lexora: --database %1: it %2; it was left as it is\n")
                              .arg(quoted(path), escapedForTerminal(refusal)));
            return 2;
        }
    } else {
        // The player chose to keep no history: none is read either.
        if (!ViewSettings::load().keepHistory)
            return nothing(QStringLiteral("No history is kept: the setting to keep a history of "
                                          "games is off."));
        path = History::defaultPath();
    }
    // Asking for figures never makes a history where there was none.
    const QFileInfo info(path);
    // A missing file ends the run here without one being created; a dangling symbolic link is
    // still handed to History.
    if (!info.exists() && !info.isSymLink())
        return nothing(QStringLiteral("No games in the history yet."));
    // An empty file in the usual place counts as no games; an empty file named by --database goes
    // on to History.
    if (line.database.isEmpty() && info.isFile() && info.size() == 0)
        return nothing(QStringLiteral("No games in the history yet."));

    History history(path, History::Access::ReadOnly);
    history.setNoticeHandler([](const QString& notice) { print(stderr, noticeLine(notice)); });
    // An unavailable history ends with status 1, with no message of its own here.
    if (history.open() == History::State::Unavailable) return 1;
    if (line.stats) {
        // One pass over the stored games, read inside SQLite.
        const Statistics figures = history.statistics(QDate::currentDate().toString(Qt::ISODate));
        if (figures.failed) {
            print(stderr, noticeLine(QStringLiteral("the history %1 cannot be read (it is "
                                                    "damaged); the game sets it aside when it "
                                                    "next starts")
                                         .arg(history.path())));
            return 1;
        }
        if (figures.empty())
            print(stdout, QStringLiteral("No games in the history yet.\n"));
        else
            print(stdout, statisticsText(figures.sheet));
        std::fflush(stdout);
    }
    if (exportFile == QLatin1String("-")) {
        // stdout is flushed before the export writes to its descriptor with raw write() calls, so
        // text still held in stdio's buffer comes out first rather than after the CSV.
        std::fflush(stdout);
        // Standard output always gets CSV, whatever else was asked for.
        Sink sink([](const QByteArray& bytes) { return writeAll(STDOUT_FILENO, bytes); });
        if (!writeGames(history, false, sink)) {
            print(stderr, QStringLiteral("lexora: the export to standard output stopped: %1\n")
                              .arg(systemError()));
            return 1;
        }
    } else if (!exportFile.isEmpty()) {
        if (const QString problem = exportToFile(history, exportFile, line.force);
            !problem.isEmpty()) {
            print(stderr,
                  QStringLiteral("lexora: cannot write %1: %2\n").arg(quoted(exportFile), problem));
            return 1;
        }
    }
    return 0;
}

} // namespace lexora
