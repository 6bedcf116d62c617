// Preloaded into a process under test (LD_PRELOAD): records the calls that
// decide what a machine crash keeps, on files below one folder, in order,
// and may kill the process at one of them, as a crash there would stop it.
//   SYNC_TRACE_DIR=FOLDER   only names below it (real paths) count
//   SYNC_TRACE_LOG=FILE     one line per call: "fsync PATH", "write PATH",
//                           "unlink PATH", "rename FROM TO", "link FROM TO"
//                           (renameat2 and linkat too, their folders'
//                           descriptors taken for the folders' real paths)
//   SYNC_TRACE_KILL=N       SIGKILL at the N-th counted call that is no write
//   SYNC_TRACE_AFTER=1      ... once it has been made, not before
//   SYNC_TRACE_HOLD=FILE    at the first counted call, wait until FILE
//                           exists (a minute at most): another process's
//                           moment to act while this one is under way

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static int counted;

static const char* env(const char* name) {
  const char* v = getenv(name);
  return v && *v ? v : NULL;
}

// The real path of a name, its last part kept as it is (it may not exist).
static int realName(const char* path, char* out) {
  char dir[PATH_MAX], resolved[PATH_MAX];
  const char* slash = strrchr(path, '/');
  if (!slash) {
    if (!getcwd(resolved, sizeof resolved)) return 0;
    return snprintf(out, PATH_MAX, "%s/%s", resolved, path) < PATH_MAX;
  }
  snprintf(dir, sizeof dir, "%.*s", (int)(slash - path), path);
  if (!realpath(dir[0] ? dir : "/", resolved)) return 0;
  return snprintf(out, PATH_MAX, "%s/%s", strcmp(resolved, "/") ? resolved : "", slash + 1) < PATH_MAX;
}

static int fdName(int fd, char* out) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, out, PATH_MAX - 1);
  if (n <= 0) return 0;
  out[n] = 0;
  return 1;
}

static int below(const char* path) {
  const char* dir = env("SYNC_TRACE_DIR");
  if (!dir) return 0;
  const size_t n = strlen(dir);
  return strncmp(path, dir, n) == 0 && (path[n] == '/' || path[n] == 0);
}

static void record(const char* op, const char* a, const char* b) {
  const char* log = env("SYNC_TRACE_LOG");
  if (!log) return;
  char line[3 * PATH_MAX];
  const int n = snprintf(line, sizeof line, "%s %s%s%s\n", op, a, b ? " " : "", b ? b : "");
  static int (*realOpen)(const char*, int, ...);
  if (!realOpen) realOpen = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  const int fd = realOpen(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (write(fd, line, (size_t)n) < 0) {}
  close(fd);
}

static void hold(void) {
  static int held;
  const char* file = env("SYNC_TRACE_HOLD");
  if (!file || held) return;
  held = 1;
  for (int i = 0; i < 60000 && access(file, F_OK) != 0; ++i) usleep(1000);
}

// Before a counted call: killed here when it is the one; after: the same.
static void at(int after) {
  if (!after) hold();
  const char* kill = env("SYNC_TRACE_KILL");
  if (!kill) return;
  const int wantAfter = env("SYNC_TRACE_AFTER") != NULL;
  if (after == wantAfter && counted == atoi(kill)) raise(SIGKILL);
}

#define REAL(name) static __typeof__(&name) real_##name; if (!real_##name) real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

static int syncCall(const char* op, int fd, int (*real)(int)) {
  char path[PATH_MAX];
  if (!fdName(fd, path) || !below(path)) return real(fd);
  ++counted;
  at(0);
  const int rc = real(fd);
  record(op, path, NULL);
  at(1);
  return rc;
}

int fsync(int fd) {
  REAL(fsync);
  return syncCall("fsync", fd, real_fsync);
}

int fdatasync(int fd) {
  REAL(fdatasync);
  return syncCall("fsync", fd, real_fdatasync);
}

static void written(int fd) {
  char path[PATH_MAX];
  if (env("SYNC_TRACE_LOG") && fdName(fd, path) && below(path)) record("write", path, NULL);
}

ssize_t write(int fd, const void* buf, size_t n) {
  REAL(write);
  const ssize_t rc = real_write(fd, buf, n);
  if (fd > 2) written(fd);
  return rc;
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t off) {
  REAL(pwrite);
  const ssize_t rc = real_pwrite(fd, buf, n, off);
  written(fd);
  return rc;
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t off) {
  REAL(pwrite64);
  const ssize_t rc = real_pwrite64(fd, buf, n, off);
  written(fd);
  return rc;
}

int unlink(const char* path) {
  REAL(unlink);
  char name[PATH_MAX];
  if (!realName(path, name) || !below(name)) return real_unlink(path);
  ++counted;
  at(0);
  const int rc = real_unlink(path);
  record("unlink", name, NULL);
  at(1);
  return rc;
}

static int twoNames(const char* op, const char* from, const char* to, int (*real)(const char*, const char*)) {
  char a[PATH_MAX], b[PATH_MAX];
  if (!realName(from, a) || !realName(to, b) || (!below(a) && !below(b))) return real(from, to);
  ++counted;
  at(0);
  const int rc = real(from, to);
  record(op, a, b);
  at(1);
  return rc;
}

int rename(const char* from, const char* to) {
  REAL(rename);
  return twoNames("rename", from, to, real_rename);
}

int link(const char* from, const char* to) {
  REAL(link);
  return twoNames("link", from, to, real_link);
}

// A name in the folder held by dir, as a real path.
static int atName(int dir, const char* name, char* out) {
  if (name[0] == '/' || dir == AT_FDCWD) return realName(name, out);
  char folder[PATH_MAX];
  if (!fdName(dir, folder)) return 0;
  return snprintf(out, PATH_MAX, "%s/%s", strcmp(folder, "/") ? folder : "", name) < PATH_MAX;
}

static int twoNamesAt(const char* op, int fromDir, const char* from, int toDir, const char* to, int* rc,
                      int (*call)(int, const char*, int, const char*, unsigned), unsigned flags) {
  char a[PATH_MAX], b[PATH_MAX];
  if (!atName(fromDir, from, a) || !atName(toDir, to, b) || (!below(a) && !below(b))) return 0;
  ++counted;
  at(0);
  *rc = call(fromDir, from, toDir, to, flags);
  const int e = errno;
  record(op, a, b);
  at(1);
  errno = e;
  return 1;
}

static int realRenameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  REAL(renameat2);
  return real_renameat2(fromDir, from, toDir, to, flags);
}

static int realLinkat(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  REAL(linkat);
  return real_linkat(fromDir, from, toDir, to, (int)flags);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  int rc;
  if (twoNamesAt("rename", fromDir, from, toDir, to, &rc, realRenameat2, flags)) return rc;
  return realRenameat2(fromDir, from, toDir, to, flags);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  int rc;
  if (twoNamesAt("link", fromDir, from, toDir, to, &rc, realLinkat, (unsigned)flags)) return rc;
  return realLinkat(fromDir, from, toDir, to, (unsigned)flags);
}
