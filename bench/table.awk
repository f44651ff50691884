# Turns Google Benchmark's CSV output into rows of the bench/run table. Each benchmark states
# its target in the counter "target", in its own time unit; 0 or none: the figure is reported.
# Exits 1 when a target is missed or a benchmark fails.
/^name,/ {
    for (i = 1; i <= NF; ++i) {
        gsub(/"/, "", $i)
        col[$i] = i
    }
    next
}
!("name" in col) { next }
{
    name = $col["name"]
    gsub(/"/, "", name)
    unit = $col["time_unit"]
    target = ("target" in col) ? $col["target"] + 0 : 0
    if ($col["error_occurred"] == "true") {
        result = "failed: " $col["error_message"]
        bad = 1
    } else if (target <= 0) {
        result = "reported"
    } else if ($col["cpu_time"] + 0 <= target) {
        result = "met"
    } else {
        result = "missed"
        bad = 1
    }
    shown = target > 0 ? target " " unit : "-"
    printf "%-56s %9.3f %-2s %9.3f %-2s %10s  %s\n", bin " " name, $col["cpu_time"], unit,
        $col["real_time"], unit, shown, result
}
END { exit bad }
