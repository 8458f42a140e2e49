#pragma once

/// Where a list that the server sends page by page stands, so that each page is asked for once: the last row
/// coming into view and a filter that wants more may both ask for the same page before it arrives.
class PageCursor {
public:
    /// Whether `next` may be asked for now, which then counts as asked. Page 0 starts the list again and may always
    /// be asked for.
    bool ask(int next) {
        if (next > 0 && next == asked_) return false;
        asked_ = next;
        return true;
    }
    /// Page `page` of `pageCount` came in.
    void received(int page, int pageCount) {
        page_ = page;
        pageCount_ = pageCount;
        asked_ = -1;
    }
    /// No answer will come for the page asked.
    void failed() { asked_ = -1; }

    int page() const { return page_; }
    int next() const { return page_ + 1; }
    bool more() const { return page_ < pageCount_ - 1; }
    /// Whether the next page is due as row `index` of `count` comes into view, `before` rows before the end.
    bool dueAt(int index, int count, int before) const { return index == count - before && more(); }

private:
    int page_ = 0;
    int pageCount_ = 0;
    int asked_ = -1;
};
