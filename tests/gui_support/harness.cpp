// GUI test harness lives here.
