#include "platform/module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>  // ElfW: the structures of this machine's class
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

constexpr unsigned char kClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Whether `bytes` from `offset` end within a file of `size` bytes, without
// letting a huge offset wrap round.
bool fits(std::uint64_t offset, std::uint64_t bytes, std::uint64_t size) {
  return offset <= size && bytes <= size - offset;
}

class Reader {
 public:
  explicit Reader(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Reader() {
    if (fd_ >= 0) ::close(fd_);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  int fd() const { return fd_; }
  bool read(void* into, std::size_t bytes, std::uint64_t at) const {
    auto* p = static_cast<char*>(into);
    while (bytes > 0) {
      ssize_t got = ::pread(fd_, p, bytes, static_cast<off_t>(at));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      p += got;
      at += static_cast<std::uint64_t>(got);
      bytes -= static_cast<std::size_t>(got);
    }
    return true;
  }

 private:
  int fd_;
};

bool sharedObjectOfThisMachine(const Ehdr& h) {
  return h.e_ident[EI_CLASS] == kClass && h.e_ident[EI_DATA] == kData &&
         h.e_ident[EI_VERSION] == EV_CURRENT && h.e_type == ET_DYN && h.e_version == EV_CURRENT;
}

}  // namespace

std::string moduleFileFault(const std::string& file) {
  Reader in(file);
  struct stat st {};
  if (in.fd() < 0 || ::fstat(in.fd(), &st) != 0)
    return std::string("cannot read it: ") + std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  auto size = static_cast<std::uint64_t>(st.st_size);
  std::string ofSize = " (the file has " + std::to_string(size) + " bytes)";

  Ehdr h{};
  if (size < sizeof h || !in.read(&h, sizeof h, 0)) return "too short for an ELF header" + ofSize;
  if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  if (!sharedObjectOfThisMachine(h)) return "not a shared object of this machine's class";

  if (h.e_phentsize != sizeof(Phdr) || h.e_phnum == 0) return "no program headers of this machine's class";
  std::uint64_t table = std::uint64_t{h.e_phnum} * sizeof(Phdr);
  if (!fits(h.e_phoff, table, size)) return "program headers end past the end of the file" + ofSize;
  std::vector<Phdr> segments(h.e_phnum);
  if (!in.read(segments.data(), table, h.e_phoff)) return "cannot read the program headers";
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Phdr& p = segments[i];
    if (!fits(p.p_offset, p.p_filesz, size))
      return "segment " + std::to_string(i) + " ends past the end of the file" + ofSize;
  }

  // The dynamic loader never reads the section headers, but a table that
  // runs past the end says the file is not what its header claims.
  if (h.e_shoff != 0) {
    if (h.e_shentsize != sizeof(Shdr)) return "section headers of another size";
    // With more sections than the field holds, the count is in the first entry.
    std::uint64_t entries = h.e_shnum ? h.e_shnum : 1;
    if (!fits(h.e_shoff, entries * sizeof(Shdr), size))
      return "section headers end past the end of the file" + ofSize;
  }
  return "";
}

}  // namespace platform
