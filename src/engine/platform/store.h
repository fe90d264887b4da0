// A few values that outlive the run, in one JSON file. Safe on any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace zv {

class Store {
public:
    /// A missing file reads as empty. So do a damaged one and anything that is not a regular file,
    /// with a warning; reading never waits.
    explicit Store(std::string path);

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }

    /// The value under the key in JSON, of whatever type: also one that the getters read as
    /// absent, such as text, a fraction or a number beyond an int. Nothing for a missing key.
    std::optional<std::string> json(const std::string& key) const;

    using Value = std::variant<bool, int>;
    void set(const std::string& key, Value value);

    /// Replaces the file in one step, so that a kill in the middle loses nothing. Keeps only the
    /// values that the getters read.
    void flush() const;

private:
    template <class T>
    T get(const std::string& key) const {
        const std::scoped_lock lock{mutex_};
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    std::string path_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::string> unheld_;  ///< The file's other values, in JSON.
    mutable std::mutex mutex_;
};

Store& store();

}  // namespace zv
