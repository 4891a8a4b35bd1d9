/*
 * Reads and writes whole files through C streams, and turns a failed open, read or write into an
 * exception made from errno and the path.
 */
#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "engine/platform/host.h"

namespace Engine::Files {
namespace {

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Must directly follow the call that it checks, before anything else can change errno.
void Check(bool hasWorked, const std::filesystem::path& path) {
  if (!hasWorked) throw std::system_error(errno, std::generic_category(), path.string());
}

std::unique_ptr<std::FILE, Closer> Open(const std::filesystem::path& path, const char* mode) {
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.string().c_str(), mode));
  Check(file != nullptr, path);
  return file;
}

bool Sync(std::FILE* file) {
#ifdef _WIN32
  // Flushing the stream only hands the bytes to the system; this has the system put them on the
  // disk.
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

}  // namespace

const std::filesystem::path& DataFolder() { return Host::Get().DataFolder; }

std::string ReadText(const std::filesystem::path& path) {
  const auto file = Open(path, "rb");
  std::string text;
  char block[1 << 14];
  while (const std::size_t count = std::fread(block, 1, sizeof(block), file.get())) text.append(block, count);
  // A count of zero means the end or an error, and only ferror tells them apart.
  Check(!std::ferror(file.get()), path);
  return text;
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  auto file = Open(temporary, "wb");
  try {
    Check(std::fwrite(text.data(), 1, text.size(), file.get()) == text.size(), temporary);
    Check(std::fflush(file.get()) == 0 && Sync(file.get()), temporary);
    // Windows does not rename a file that is still open like this.
    file.reset();
    std::filesystem::rename(temporary, path);
  } catch (const std::system_error&) {
    // A failed rename lands here too. The removal must not throw, or its error would replace the
    // first one.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

}  // namespace Engine::Files
