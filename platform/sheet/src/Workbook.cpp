// Cells kept per row until Save, which has libxlsxwriter write into the
// output file's temporary file (file::OutputRoad), put in place only once
// the workbook is whole.

#include "sheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include "file/OutputRoad.h"
#include "file/PathWalk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <clocale>
#include <locale.h>

namespace sheet {

Cell Worksheet::At(int col, int row) const {
  if (row < 0 || row >= int(rows_.size())) return {};
  const auto& r = rows_[row];
  return col >= 0 && col < int(r.size()) ? r[col] : Cell{};
}

void Worksheet::Put(int col, int row, Cell c) {
  if (col < 0 || row < 0) throw Error("Cell coordinates must not be negative");
  if (row >= LXW_ROW_MAX || col >= LXW_COL_MAX) throw Error("Cell beyond the worksheet's limits");
  if (row >= int(rows_.size())) {
    rows_.resize(row + 1);
    rows_[row].reserve(qMax(cols_, col + 1));  // rows are mostly as wide as the ones before
  }
  auto& r = rows_[row];
  if (col >= int(r.size())) r.resize(col + 1);
  r[col] = std::move(c);
  cols_ = qMax(cols_, col + 1);
}

void Worksheet::Clear() {
  rows_.clear();
  cols_ = 0;
  widths_.clear();
}

double Worksheet::ColumnWidth(int col) const {
  auto it = widths_.find(col);
  return it == widths_.end() ? 0 : it->second;
}

void Worksheet::SetColumnWidth(int col, double chars) { widths_[col] = chars; }

Workbook::Workbook() { Add(); }

Worksheet& Workbook::Add(const QString& name) {
  QString n = name;
  for (int i = Count() + 1; n.isEmpty(); ++i) {
    QString candidate = QString("Sheet%1").arg(i);
    bool taken = false;
    for (const auto& s : sheets_) taken = taken || s->Name().compare(candidate, Qt::CaseInsensitive) == 0;
    if (!taken) n = candidate;
  }
  sheets_.push_back(std::make_unique<Worksheet>(n));
  return *sheets_.back();
}

void Workbook::Clear() {
  sheets_.clear();
  Add();
}

namespace {

// Each date() or time() of a local date-time converts again: take them once.
lxw_datetime ToLxw(const QDate& date, const QTime& time) {
  lxw_datetime d{};
  d.year = date.year();
  d.month = date.month();
  d.day = date.day();
  d.hour = time.hour();
  d.min = time.minute();
  d.sec = time.second() + time.msec() / 1000.0;
  return d;
}

// The writer prints numbers with the C library, which follows the locale:
// under pt_BR a cell would read <v>34,5</v> and no reader opens the file.
// The C numeric locale is set for this thread only, so the host's other
// threads and the process-wide locale stay as they are.
class CNumericOnThisThread {
 public:
  CNumericOnThisThread() {
    locale_t base = duplocale(uselocale(locale_t(0)));
    if (!base) throw Error("Cannot take the thread's locale");
    c_ = newlocale(LC_NUMERIC_MASK, "C", base);
    if (!c_) {
      freelocale(base);
      throw Error("Cannot make a C numeric locale");
    }
    previous_ = uselocale(c_);
  }
  ~CNumericOnThisThread() {
    uselocale(previous_);
    freelocale(c_);
  }
  CNumericOnThisThread(const CNumericOnThisThread&) = delete;
  CNumericOnThisThread& operator=(const CNumericOnThisThread&) = delete;

 private:
  locale_t c_ = locale_t(0);
  locale_t previous_ = locale_t(0);
};

// TMPDIR, else /tmp, when no other user may rename a name in it nor on the
// way to it (file::PathWalk's rule for the files the program reads); -1
// when neither is.
int TrustedScratchFolder() {
  for (const QString& candidate : {QDir::tempPath(), QStringLiteral("/tmp")}) {
    const file::PathWalk walk(candidate, file::PathWalk::Rule::Read);
    if (!walk.Ok() || !walk.Exists()) continue;
    const int fd = ::openat(walk.Folder(), walk.Name().constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !file::PathWalk::OthersMayWrite(st)) return fd;
    ::close(fd);
  }
  return -1;
}

void Check(lxw_error e, const char* what) {
  if (e != LXW_NO_ERROR) throw Error(std::string(what) + ": " + lxw_strerror(e));
}

}  // namespace

void Workbook::Save(const QString& fileName) {
  if (fileName.isEmpty()) throw Error("No file name to save the workbook to");
  // The writer fills a scratch file; the target is replaced only once the
  // workbook is whole, so a failure leaves no half-written file behind. The
  // program's one road for the files it writes: whose links are followed,
  // what another user planted, a name swapped meanwhile.
  try {
    saveThrough(fileName);
  } catch (const file::WriteError& e) {
    throw Error(e.what());
  }
  fileName_ = fileName;
}

void Workbook::saveThrough(const QString& fileName) const {
  file::OutputRoad out(fileName);
  // The writer names its file: it gets the output file's own descriptor
  // under /proc, never a name in a folder another user may change.
  const QByteArray path = out.DescriptorPath();
  // Its own scratch files, too, only where no other user may change a name.
  const int scratch = TrustedScratchFolder();
  if (scratch < 0) out.Fail(QStringLiteral("no folder for scratch files that only this user or root may change"));
  struct CloseScratch {
    int fd;
    ~CloseScratch() { ::close(fd); }
  } closeScratch{scratch};
  QByteArray scratchPath = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(scratch);
  const CNumericOnThisThread cNumbers;
  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  options.tmpdir = scratchPath.data();
  lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
  if (!wb) throw Error("Cannot create the workbook " + fileName.toStdString());
  try {
    lxw_format* dateOnly = workbook_add_format(wb);
    format_set_num_format(dateOnly, "dd/mm/yyyy");
    lxw_format* dateTime = workbook_add_format(wb);
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");
    for (const auto& s : sheets_) {
      const QByteArray name = s->Name().left(31).toUtf8();
      lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
      if (!ws) throw Error("Invalid worksheet name " + s->Name().toStdString());
      for (int c = 0; c < s->ColumnCount(); ++c)
        if (s->ColumnWidth(c) > 0) worksheet_set_column(ws, c, c, s->ColumnWidth(c), nullptr);
      const auto& rows = s->Rows();
      for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
          const Cell& cell = rows[r][c];
          switch (cell.type) {
            case CellType::Empty:
              break;
            case CellType::Text: {
              const QByteArray t = cell.value.toString().toUtf8();
              if (!t.isEmpty()) Check(worksheet_write_string(ws, r, c, t.constData(), nullptr), "write text");
              break;
            }
            case CellType::Number:
              Check(worksheet_write_number(ws, r, c, cell.value.toDouble(), nullptr), "write number");
              break;
            case CellType::Integer:
              Check(worksheet_write_number(ws, r, c, double(cell.value.toLongLong()), nullptr), "write number");
              break;
            case CellType::DateTime: {
              const QDateTime dt = cell.value.toDateTime();
              if (!dt.isValid()) break;
              const QTime time = dt.time();
              lxw_datetime d = ToLxw(dt.date(), time);
              Check(worksheet_write_datetime(ws, r, c, &d, time == QTime(0, 0) ? dateOnly : dateTime), "write date");
              break;
            }
          }
        }
      }
    }
  } catch (...) {
    workbook_close(wb);
    throw;
  }
  Check(workbook_close(wb), ("save " + QFileInfo(fileName).fileName().toStdString()).c_str());
  // What the writer wrote went into the temporary file itself; a write it
  // could not finish shows as its error above.
  if (out.Written() <= 0) out.Fail(QStringLiteral("the workbook writer wrote nothing"));
  out.Commit();
}

}  // namespace sheet
