/*
 * Makes and checks random tokens, compares secrets and prepares files that hold them. Generate and
 * Matches share the length and alphabet of one TokenForm, so a generated token matches its own
 * form.
 */
#include "services/Secrets.h"

#include <fcntl.h>
#include <random>
#include <system_error>
#include <unistd.h>

namespace kestrun {

std::string TokenForm::Generate() const {
    std::random_device entropy("/dev/urandom");
    // Both bounds are inclusive: 16 hexadecimal digits give indices 0 to 15.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string token;
    while (token.size() < length)
        token += alphabet[pick(entropy)];
    return token;
}

bool TokenForm::Matches(std::string_view text) const {
    return text.size() == length && text.find_first_not_of(alphabet) == std::string_view::npos;
}

bool SameSecret(std::string_view given, std::string_view expected) {
    if (given.size() != expected.size())
        return false;
    // Gathers the differing bits of all positions without an early exit; one unequal pair is
    // enough to leave it nonzero.
    int difference = 0;
    for (std::size_t index = 0; index < given.size(); ++index)
        difference |= given[index] ^ expected[index];
    return difference == 0;
}

void MakePrivateFile(const std::filesystem::path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Closing a descriptor drops every lock that the process holds on its file, so an existing one is not opened.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        close(descriptor);
    else if (errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), file.string());
    // Also tightens a file that already existed, which the mode given to open does not affect.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace kestrun
