// The prime-implicant chart as a picture (see pictures.h).
#include "answers/explanation.h"
#include "views/pictures.h"

namespace tessary {

namespace {

chart_row_state row_state(const prime_chart& c, const chart_progress& s, int p) {
    if (s.taken.has(p)) return chart_row_state::taken;
    return s.row_dropped(c, p) ? chart_row_state::dropped : chart_row_state::open;
}

chart_column_state column_state(const chart_progress& s, int cell) {
    // A column dropped stays struck through when a prime taken later covers it.
    if (s.dropped_cells & minterm_bit(cell)) return chart_column_state::dropped;
    if (s.covered & minterm_bit(cell)) return chart_column_state::covered;
    return chart_column_state::open;
}

} // namespace

chart_drawing chart_picture(const prime_chart& c, std::size_t done) {
    chart_drawing d;
    const chart_progress state = progress_of(c, done);
    for (std::size_t p = 0; p < c.primes.size(); ++p)
        d.rows.push_back({prime_name(static_cast<int>(p)), group_text(c.primes[p], c.kind),
                          c.cells[p], row_state(c, state, static_cast<int>(p))});
    for (int cell = 0; cell < most_cells; ++cell) {
        if ((c.to_cover & minterm_bit(cell)) == 0) continue;
        d.columns.push_back(cell);
        d.column_states.push_back(column_state(state, cell));
    }
    if (!state.taken.empty())
        // Translators: under the chart, the primes taken, as "Taken: P1, P3."
        d.notes.push_back(printed(_("Taken: %s."), prime_names(state.taken, ", ").c_str()));
    d.key = _("Framed: a row taken. Shaded: a cell it covers. Struck through: a row or a "
              "column dropped.");
    return d;
}

chart_drawing chart_picture(const prime_chart& c) {
    chart_drawing d = chart_picture(c, c.steps.size());
    if (c.core_cells == 0) {
        d.notes.push_back(_("No cyclic core is left."));
    } else {
        // Translators: the primes and cells of the chart left at the end.
        d.notes.push_back(printed(_("Cyclic core: %s over cells %s."),
                                  prime_names(c.core_primes, " ").c_str(),
                                  spoken_cells(c.core_cells).c_str()));
        std::string sums;
        for (const prime_set& sum : c.sums) sums += "(" + prime_names(sum, "+") + ")";
        // Translators: Petrick's product, one sum of primes per cell left.
        d.notes.push_back(printed(_("Petrick: %s"), sums.c_str()));
        std::string products;
        for (const prime_set& product : c.products)
            products.append(products.empty() ? "" : "+").append(prime_names(product, ""));
        // Translators: Petrick's product multiplied out, cheapest first.
        d.notes.push_back(printed(_("Products: %s"), products.c_str()));
    }
    d.notes.push_back(printed(_("Minimal: %s"), cover_text(c.kind, c.minimum).c_str()));
    return d;
}

std::string chart_description(const chart_drawing& d) {
    std::string text;
    for (const chart_row& row : d.rows) {
        const char* pattern = row.state == chart_row_state::taken
                                  // Translators: a row of the chart to a screen reader, as
                                  // "P1 A'B, over cells 4, 5, 6 and 7: taken."
                                  ? _("%s %s, over cells %s: taken.")
                                  : row.state == chart_row_state::dropped
                                        ? _("%s %s, over cells %s: dropped.")
                                        : _("%s %s, over cells %s: left.");
        text.append(text.empty() ? "" : "\n")
            .append(printed(pattern, row.name.c_str(), row.term.c_str(),
                            spoken_cells(row.cells).c_str()));
    }
    minterm_set dropped = 0;
    for (std::size_t k = 0; k < d.columns.size(); ++k)
        if (d.column_states[k] == chart_column_state::dropped)
            dropped = static_cast<minterm_set>(dropped | minterm_bit(d.columns[k]));
    if (dropped != 0)
        // Translators: the chart's dropped columns to a screen reader.
        text.append("\n").append(printed(_("Columns dropped: %s."), spoken_cells(dropped).c_str()));
    for (const std::string& note : d.notes) text.append("\n").append(note);
    return text;
}

} // namespace tessary
