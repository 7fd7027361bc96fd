#pragma once
// A document that holds one value of its owner's kind (the records, a child's facts),
// read when it is made and saved after every change, by the rules of every document (see
// DocumentStore.h). Several games may keep the same document: a save reads what is stored
// again in its turn and hands the owner's merge three values, what this game last read or
// kept (the base), what it holds now (its own), and what is stored now, and writes what
// the merge makes of them. Such a merge puts this game's changes since the base on top of
// what is stored, so what another game kept meanwhile is not lost.
//
// A stored text the owner cannot read is set aside: at start the document holds the
// value made by default; at a save or a reload this game's own value is all there is.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/DocumentStore.h"

namespace platform {

template <typename T>
class MergedDocument {
  public:
    // What the owner says of its value: its text, how a text reads (nothing, with the
    // reason in problem, when it cannot), and how two games' changes go together.
    struct Form {
        std::function<std::string(const T& value)> write;
        std::function<std::optional<T>(std::string_view text, std::string& problem)> read;
        std::function<T(const T& base, const T& own, const T& stored)> merge;
    };

    // atStart: the words when the text found at start is set aside; atSave: when one found
    // at a save or a reload is.
    MergedDocument(std::unique_ptr<DocumentStore> document, Form form, AsideWords atStart,
                   AsideWords atSave)
        : document_(std::move(document)), form_(std::move(form)), atSave_(std::move(atSave)) {
        if (std::optional<T> value = Take(document_->Read(atStart), atStart)) {
            held_ = std::move(*value);
            base_ = held_;
        }
    }

    // The value this game holds.
    const T& held() const { return held_; }

    // Holds own, and keeps it merged with what is stored. True when it was written; the
    // game then holds what was written, else own (merged again at the next save).
    bool Save(T own) {
        held_ = std::move(own);
        T merged{};
        const bool written =
            document_->Save([&](const StoredText& stored) -> std::optional<std::string> {
                const std::optional<T> now = Take(stored.Read(atSave_), atSave_);
                if (!document_->writable()) {
                    return std::nullopt;  // no longer a place of ours to write
                }
                // None stored (removed, or set aside just now): this game's is all there is.
                merged = form_.merge(base_, held_, now ? *now : base_);
                return form_.write(merged);
            });
        if (written) {
            held_ = std::move(merged);
            base_ = held_;
        }
        return written;
    }

    // Reads what is stored again, after another game kept it: this game then holds that,
    // with its own changes not yet kept on top.
    void Reload() {
        if (!document_->writable()) {
            return;
        }
        if (std::optional<T> now = Take(document_->Read(atSave_), atSave_)) {
            if (!(held_ == base_)) {
                held_ = form_.merge(base_, held_, *now);
            } else {
                held_ = *now;
            }
            base_ = std::move(*now);
        }
    }

    DocumentStore& document() { return *document_; }
    const DocumentStore& document() const { return *document_; }

  private:
    // The value of a text, or nothing when there is none or it was set aside.
    std::optional<T> Take(const std::optional<std::string>& text, const AsideWords& words) {
        if (!text) {
            return std::nullopt;
        }
        std::string problem;
        std::optional<T> value = form_.read(*text, problem);
        if (!value) {
            document_->SetAside(*text, problem, words);
        }
        return value;
    }

    std::unique_ptr<DocumentStore> document_;
    Form form_;
    AsideWords atSave_;
    T held_{};
    T base_{};  // as this game last read or kept it: its own changes are those since
};

}  // namespace platform
